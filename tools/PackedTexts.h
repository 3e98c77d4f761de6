#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zem {

// Many short texts end to end in one buffer: a few bytes of overhead each, where a string
// object each would take some forty.
class PackedTexts {
  public:
    void Add(std::string_view text);
    std::size_t size() const { return ends_.size(); }
    std::string_view operator[](std::size_t i) const;

    // The same texts in byte order.
    PackedTexts Sorted() const;

  private:
    std::string bytes_;
    std::vector<std::uint32_t> ends_;  // where each text ends in bytes_
};

}  // namespace zem
