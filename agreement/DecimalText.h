#pragma once

#include <string>

#include "agreement/ExactFigure.h"

namespace zem {

// The value written with `places` decimals after `separator`, rounded from the exact value,
// halves away from zero (as a spreadsheet's ROUND does), the same in every locale. A value that
// rounds to zero has no sign: never "-0,0000".
std::string DecimalText(const Ratio& value, int places, char separator);
std::string DecimalText(const SignedRoot& value, int places, char separator);

}  // namespace zem
