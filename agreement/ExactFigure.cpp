#include "agreement/ExactFigure.h"

#include <cmath>

namespace zem {

double Ratio::Value() const {
    return static_cast<double>(numerator) / static_cast<double>(denominator);
}

bool operator==(const Ratio& a, const Ratio& b) {
    // The products of two 64-bit integers need 128 bits.
    __extension__ typedef __int128 Wide;
    return static_cast<Wide>(a.numerator) * b.denominator ==
           static_cast<Wide>(b.numerator) * a.denominator;
}

double SignedRoot::Value() const {
    return sign * std::sqrt(square.Value());
}

}  // namespace zem
