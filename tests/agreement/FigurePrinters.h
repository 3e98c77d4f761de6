#pragma once

#include <optional>
#include <ostream>

#include "agreement/ExactFigure.h"

// How a failing expectation shows an exact figure: as the ratio it is, and its value.
namespace zem {

inline void PrintTo(const Ratio& ratio, std::ostream* out) {
    *out << ratio.numerator << "/" << ratio.denominator << " (" << ratio.Value() << ")";
}

inline void PrintTo(const std::optional<Ratio>& ratio, std::ostream* out) {
    if (ratio) {
        PrintTo(*ratio, out);
    } else {
        *out << "undefined";
    }
}

}  // namespace zem
