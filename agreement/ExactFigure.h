#pragma once

#include <cstdint>

namespace zem {

// A figure kept as the ratio of two integers. Every figure of the comparison but one is such a
// ratio, and keeping it exact lets the printed decimals round the true value rather than its
// nearest double: one pair in sixteen is 6.25 % exactly, and prints as 6,3.
struct Ratio {
    std::int64_t numerator = 0;
    std::int64_t denominator = 1;  // always positive

    double Value() const;

    // Equal values, however each ratio is written (1/2 equals 2/4).
    friend bool operator==(const Ratio& a, const Ratio& b);
};

// sign × √square: a standard deviation, and the standardized mean difference, which divides by
// one. Kept exact for the same reason as Ratio.
struct SignedRoot {
    int sign = 1;  // 1 or -1
    Ratio square;  // never negative

    double Value() const;
};

}  // namespace zem
