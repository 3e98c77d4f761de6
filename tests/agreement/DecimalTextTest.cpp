#include <gtest/gtest.h>

#include "agreement/DecimalText.h"

namespace zem {
namespace {

struct RatioCase {
    Ratio value;
    int places;
    const char* text;
};

TEST(DecimalText, RoundsTheExactRatioHalfAwayFromZero) {
    const RatioCase cases[] = {
        {{600, 11}, 1, "54,5"},       // 54.5454…: 60 pairs agree out of 110
        {{10300, 110}, 1, "93,6"},    // 93.6363…
        {{3248, 8748}, 4, "0,3713"},  // 0.371284…
        {{-1, 8}, 4, "-0,1250"},      // a negative mean difference
        {{100, 16}, 1, "6,3"},        // 6.25 exactly: the half goes up
        {{-1, 32}, 4, "-0,0313"},     // -0.03125 exactly: the half goes away from zero
        {{1, 20000}, 4, "0,0001"},    // 0.00005 exactly
        {{-1, 20001}, 4, "0,0000"},   // rounds to zero: no sign
        {{0, 5}, 4, "0,0000"},          {{100, 1}, 1, "100,0"},
        {{-7, 2}, 4, "-3,5000"},        {{2, 3}, 0, "1"},  // no decimals, no separator
        {{1234567, 1}, 1, "1234567,0"},                    // no thousands separator
    };
    for (const RatioCase& c : cases) {
        EXPECT_EQ(DecimalText(c.value, c.places, ','), c.text)
            << c.value.numerator << "/" << c.value.denominator << " to " << c.places;
    }
}

struct RootCase {
    SignedRoot value;
    int places;
    const char* text;
};

TEST(DecimalText, RoundsTheExactSquareRootHalfAwayFromZero) {
    const RootCase cases[] = {
        {{1, {1, 20}}, 4, "0,2236"},  // √0.05 = 0.223606…
        {{-1, {1, 20}}, 4, "-0,2236"},
        {{1, {2, 1}}, 4, "1,4142"},   // 1.414213…
        {{1, {8, 21}}, 4, "0,6172"},  // √(8/21) = 0.617213…
        {{1, {25, 64}}, 2, "0,63"},   // 0.625 exactly
        {{-1, {25, 64}}, 2, "-0,63"},
        {{1, {1, 640000}}, 4, "0,0013"},           // 0.00125 exactly
        {{1, {9, 4}}, 4, "1,5000"},                // a perfect square
        {{-1, {1, 10'000'000'000}}, 4, "0,0000"},  // 0.00001: no sign
        {{1, {0, 1}}, 4, "0,0000"},
        {{1, {350'000'000'000, 1}}, 4, "591607,9783"},  // the largest the exam can give
    };
    for (const RootCase& c : cases) {
        EXPECT_EQ(DecimalText(c.value, c.places, ','), c.text)
            << c.value.sign << " √(" << c.value.square.numerator << "/"
            << c.value.square.denominator << ") to " << c.places;
    }
}

TEST(DecimalText, TheSeparatorIsTheCallersChoice) {
    EXPECT_EQ(DecimalText(Ratio{-1, 8}, 4, '.'), "-0.1250");
    EXPECT_EQ(DecimalText(SignedRoot{1, {1, 20}}, 2, '.'), "0.22");
}

}  // namespace
}  // namespace zem
