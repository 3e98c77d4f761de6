#pragma once

#include <QIcon>

namespace zem {

// The window's picture named `name` (a file of resources/icons/ without its extension): the
// SVG itself, or where the build has no SVG support (Windows), the PNGs rendered from it at
// build time, name.png and name@2x.png for high-DPI screens.
QIcon Picture(const char* name);

}  // namespace zem
