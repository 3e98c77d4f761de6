/*
 * Turns a tally's 4 × 4 pair table into agreement figures kept as exact integer ratios. FiguresOf
 * derives each figure separately: PerCentWithin counts the cells near the diagonal, Kappa weighs
 * each cell against its row and column sums, and DifferenceSum with SpreadOf give the mean and
 * standardized differences. A figure comes back empty instead of dividing by zero.
 */
#include "agreement/AgreementFigures.h"

#include <cstdint>
#include <cstdlib>

namespace zem {

namespace {

using Marginals = std::array<std::int64_t, kGradeCount>;

// The marginal counts of the table and its total number of pairs n.
struct TableSums {
    Marginals rows{};     // mine's grades
    Marginals columns{};  // other's grades
    std::int64_t n = 0;
};

TableSums SumsOf(const PairTable& pairs) {
    TableSums sums;
    for (int i = 0; i < kGradeCount; ++i) {
        for (int j = 0; j < kGradeCount; ++j) {
            sums.rows[i] += pairs[i][j];
            sums.columns[j] += pairs[i][j];
            sums.n += pairs[i][j];
        }
    }
    return sums;
}

// The disagreement weight is 0 on the diagonal in all three schemes. For a = 3 and b = 1 it is 1
// unweighted, 2 linear and 4 quadratic.
std::int64_t Weight(KappaWeights weights, int a, int b) {
    switch (weights) {
        case KappaWeights::kNone:
            return a == b ? 0 : 1;
        case KappaWeights::kLinear:
            return std::abs(a - b);
        case KappaWeights::kQuadratic:
            return (a - b) * (a - b);
    }
    return 0;
}

// The pairs whose grades are at most `apart` points apart, as a per cent of all pairs.
std::optional<Ratio> PerCentWithin(const PairTable& pairs, std::int64_t n, int apart) {
    // n is the pair count, so answers tallied outside the table never enter the per cent; no pair
    // gives an empty figure, not 0/0.
    if (n == 0) {
        return std::nullopt;
    }
    std::int64_t within = 0;
    for (int i = 0; i < kGradeCount; ++i) {
        for (int j = 0; j < kGradeCount; ++j) {
            // apart 0 keeps the diagonal, and apart 1 adds its two neighbours. For cells (2,2)=5,
            // (2,3)=3 and (0,3)=2, with n = 10, exact is 500/10 = 50 and adjacent is 800/10 = 80.
            within += std::abs(i - j) <= apart ? pairs[i][j] : 0;
        }
    }
    return Ratio{100 * within, n};
}

// Σ (mine − other) over the pairs.
std::int64_t DifferenceSum(const PairTable& pairs) {
    std::int64_t sum = 0;
    for (int i = 0; i < kGradeCount; ++i) {
        for (int j = 0; j < kGradeCount; ++j) {
            // The cell is widened before the multiply. i − j runs from −3 to 3, so a cell below
            // the diagonal adds and one above subtracts.
            sum += (i - j) * static_cast<std::int64_t>(pairs[i][j]);
        }
    }
    return sum;
}

// n·Σx² − (Σx)² over one file's grades: n(n − 1) times their sample variance.
std::int64_t SpreadOf(const Marginals& counts, std::int64_t n) {
    std::int64_t sum = 0;
    std::int64_t squares = 0;
    for (int grade = 0; grade < kGradeCount; ++grade) {
        sum += grade * counts[grade];
        squares += grade * grade * counts[grade];
    }
    // For the grades 0 and 2: n = 2, Σx = 2 and Σx² = 4, so 2·4 − 2² = 4, which is n(n − 1) = 2
    // times the sample variance 2.
    return n * squares - sum * sum;
}

// d / √((s₁² + s₂²) / 2) with d = D/n and s² = spread / (n(n − 1)) squares to
// 2(n − 1)·D² / (n·(spread₁ + spread₂)), all integers.
std::optional<SignedRoot> StandardizedMeanDifference(const PairTable& pairs) {
    const TableSums sums = SumsOf(pairs);
    const std::int64_t n = sums.n;
    const std::int64_t spreads = SpreadOf(sums.rows, n) + SpreadOf(sums.columns, n);
    if (n < 2 || spreads == 0) {
        return std::nullopt;
    }
    const std::int64_t difference = DifferenceSum(pairs);
    // The sign is kept apart because squaring loses it; a zero difference gives sign 1 and square
    // 0. For the pairs (3,1) and (2,2): D = 2, both spreads are 1, and the square is 2·1·4 / (2·2)
    // = 2, so the value is √2.
    return SignedRoot{difference < 0 ? -1 : 1,
                      Ratio{2 * (n - 1) * difference * difference, n * spreads}};
}

}  // namespace

std::optional<Ratio> Kappa(const PairTable& pairs, KappaWeights weights) {
    const TableSums sums = SumsOf(pairs);
    // Multiplied through by n², both sums stay integers: Σ w·O·n against Σ w·row·column.
    std::int64_t observed = 0;
    std::int64_t expected = 0;
    for (int i = 0; i < kGradeCount; ++i) {
        for (int j = 0; j < kGradeCount; ++j) {
            const std::int64_t w = Weight(weights, i, j);
            // κ = 1 − observed/expected becomes (expected − observed)/expected. Unweighted, with
            // the pairs (0,0) and (1,1): observed is 0, and expected is 1·1 + 1·1 = 2 off the
            // diagonal, so κ = 2/2 = 1.
            observed += w * pairs[i][j] * sums.n;
            expected += w * sums.rows[i] * sums.columns[j];
        }
    }
    if (sums.n == 0 || expected == 0) {
        return std::nullopt;
    }
    return Ratio{expected - observed, expected};
}

AgreementFigures FiguresOf(const AgreementTally& tally) {
    AgreementFigures figures;
    figures.tally = tally;
    figures.pairs = tally.PairCount();
    const PairTable& pairs = tally.pairs;
    // Both per cents divide by PairCount, so no-response, not-graded and excluded answers are left
    // out.
    figures.exact_agreement = PerCentWithin(pairs, figures.pairs, 0);
    figures.adjacent_agreement = PerCentWithin(pairs, figures.pairs, 1);
    figures.kappa = Kappa(pairs, KappaWeights::kNone);
    figures.kappa_linear = Kappa(pairs, KappaWeights::kLinear);
    figures.kappa_quadratic = Kappa(pairs, KappaWeights::kQuadratic);
    if (figures.pairs > 0) {
        figures.mean_difference = Ratio{DifferenceSum(pairs), figures.pairs};
    }
    figures.standardized_mean_difference = StandardizedMeanDifference(pairs);
    return figures;
}

}  // namespace zem
