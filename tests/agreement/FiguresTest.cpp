#include <gtest/gtest.h>

#include <cmath>
#include <string_view>

#include "FigurePrinters.h"
#include "agreement/AgreementFigures.h"
#include "agreement/DecimalText.h"

namespace zem {
namespace {

// The tally of answers whose codes are the characters of `mine` and `other`, side by side.
AgreementTally TallyOf(std::string_view mine, std::string_view other) {
    EXPECT_EQ(mine.size(), other.size());
    AgreementTally tally;
    for (std::size_t i = 0; i < mine.size() && i < other.size(); ++i) {
        tally.Add(mine[i], other[i]);
    }
    return tally;
}

template <class Figure>
std::string Shown(const std::optional<Figure>& figure, int places) {
    return figure ? DecimalText(*figure, places, '.') : "—";
}

struct SmallCase {
    const char* what;
    const char* mine;
    const char* other;
    int pairs;
    const char* exact;
    const char* adjacent;
    const char* kappa;
    const char* linear;
    const char* quadratic;
};

// Worked by hand, rows being mine's grade and columns other's (R and C their counts, n pairs):
// κ = 1 − n·Σ w·observed / Σ w·R_i·C_j.
const SmallCase kSmallCases[] = {
    // No disagreement at all, and the expected disagreement is not 0: every kappa is 1.
    {"identical grades", "0123", "0123", 4, "100.0", "100.0", "1.0000", "1.0000", "1.0000"},
    // R = C = (0, 0, 4, 0): every expected weight sits on the diagonal, where it is 0.
    {"one category only", "2222", "2222", 4, "100.0", "100.0", "—", "—", "—"},
    // R = (1,1,1,1), C = (0,1,2,1). Unweighted: 4·4 = 16 against 16 − (1+2+1) = 12: −1/3.
    // Linear: 4·4 = 16 against Σ|i−j|·C_j = 4·1 + 4·2 + 6·1 = 18: 1/9.
    // Quadratic: 16 against 6·1 + 6·2 + 14·1 = 32: 1/2.
    {"all one point apart", "0123", "1232", 4, "0.0", "100.0", "-0.3333", "0.1111", "0.5000"},
    // Nobody used grade 2, and it still lies between 1 and 3. R = (2,1,0,1), C = (1,1,0,2).
    // Unweighted: 2·4 = 8 against 16 − (2 + 1 + 2) = 11: 3/11. Linear: (1 + 2)·4 = 12 against
    // 1·2·1 + 3·2·2 + 1·1·1 + 2·1·2 + 3·1·1 + 2·1·1 = 24: 1/2. Quadratic: (1 + 4)·4 = 20
    // against 2 + 36 + 1 + 8 + 9 + 4 = 60: 2/3.
    {"an unused category counts", "0013", "0133", 4, "50.0", "75.0", "0.2727", "0.5000", "0.6667"},
    {"no pair", "=-x", "1=2", 0, "—", "—", "—", "—", "—"},
};

TEST(AgreementFigures, SmallCasesWorkedByHand) {
    for (const SmallCase& c : kSmallCases) {
        SCOPED_TRACE(c.what);
        const AgreementFigures figures = FiguresOf(TallyOf(c.mine, c.other));
        EXPECT_EQ(figures.pairs, c.pairs);
        EXPECT_EQ(Shown(figures.exact_agreement, 1), c.exact);
        EXPECT_EQ(Shown(figures.adjacent_agreement, 1), c.adjacent);
        EXPECT_EQ(Shown(figures.kappa, 4), c.kappa);
        EXPECT_EQ(Shown(figures.kappa_linear, 4), c.linear);
        EXPECT_EQ(Shown(figures.kappa_quadratic, 4), c.quadratic);
    }
}

// Mine 3 2 2 1 0 against other 2 2 1 1 1: differences 1 0 1 0 −1, so d = 1/5. Mine's mean
// 1.6, s₁² = (18 − 5·1.6²)/4 = 1.3; other's mean 1.4, s₂² = (11 − 5·1.4²)/4 = 0.3. SMD =
// 0.2 / √((1.3 + 0.3)/2) = 0.2 / √0.8, whose square is 0.04 / 0.8 = 1/20: 0.2236.
TEST(AgreementFigures, MeanDifferenceAndStandardizedMeanDifference) {
    const AgreementFigures figures = FiguresOf(TallyOf("32210", "22111"));
    EXPECT_EQ(figures.mean_difference, (Ratio{1, 5}));
    ASSERT_TRUE(figures.standardized_mean_difference);
    EXPECT_EQ(figures.standardized_mean_difference->sign, 1);
    EXPECT_EQ(figures.standardized_mean_difference->square, (Ratio{1, 20}));
    EXPECT_NEAR(figures.standardized_mean_difference->Value(), 0.2 / std::sqrt(0.8), 1e-12);

    // The other way round, both change sign.
    const AgreementFigures swapped = FiguresOf(TallyOf("22111", "32210"));
    EXPECT_EQ(swapped.mean_difference, (Ratio{-1, 5}));
    EXPECT_EQ(Shown(swapped.standardized_mean_difference, 4), "-0.2236");
}

TEST(AgreementFigures, StandardizedMeanDifferenceIsUndefinedWithoutSpreadOrSecondPair) {
    struct Case {
        const char* what;
        const char* mine;
        const char* other;
        const char* mean_difference;
    };
    const Case cases[] = {
        {"one pair", "3", "1", "2.0000"},
        {"each file one grade throughout", "222", "111", "1.0000"},
        {"the same grade throughout: 0 over 0", "222", "222", "0.0000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const AgreementFigures figures = FiguresOf(TallyOf(c.mine, c.other));
        EXPECT_EQ(Shown(figures.mean_difference, 4), c.mean_difference);
        EXPECT_FALSE(figures.standardized_mean_difference);
    }
    EXPECT_FALSE(FiguresOf(TallyOf("=", "=")).mean_difference);
}

TEST(AgreementTally, EachAnswerCountsOnceWhereItsCodesPutIt) {
    struct Case {
        char mine;
        char other;
        AgreementTally expected;
    };
    AgreementTally pair_3_1;
    pair_3_1.pairs[3][1] = 1;
    const Case cases[] = {
        {'3', '1', pair_3_1},
        {'=', '=', {.no_response_both = 1}},
        {'=', '2', {.no_response_one = 1}},
        {'0', '=', {.no_response_one = 1}},
        {'-', '2', {.not_graded = 1}},
        {'=', '-', {.not_graded = 1}},
        {'?', '1', {.not_graded = 1}},  // a code the program never writes
        {'1', '4', {.not_graded = 1}},
        {'x', '2', {.excluded = 1}},
        {'=', 'x', {.excluded = 1}},
        {'-', 'x', {.excluded = 1}},  // "x" before "-"
        {'x', 'x', {.excluded = 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("mine ") + c.mine + ", other " + c.other);
        AgreementTally tally;
        tally.Add(c.mine, c.other);
        EXPECT_EQ(tally, c.expected);
    }
}

}  // namespace
}  // namespace zem
