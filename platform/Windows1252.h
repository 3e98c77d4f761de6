#pragma once

#include <QString>
#include <string_view>

namespace zem {

// The text of Windows-1252 bytes, for showing it. Every byte maps to its own character (the
// five bytes the code page leaves undefined to the control characters of the same value), so
// no two byte strings show as the same text.
QString FromWindows1252(std::string_view bytes);

}  // namespace zem
