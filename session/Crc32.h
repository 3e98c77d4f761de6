#pragma once

#include <cstdint>
#include <string_view>

namespace zem {

// The CRC-32 of zlib and PNG (reflected polynomial 0xEDB88320): every record of the recovery
// journal carries one, so that a record cut short or garbled by a crash is recognised.
std::uint32_t Crc32(std::string_view bytes);

}  // namespace zem
