#pragma once

#include <optional>

#include "agreement/AgreementTally.h"
#include "agreement/ExactFigure.h"

namespace zem {

// The figures of one tally: one situation's criterion, a criterion over the exam, or the whole
// exam. A figure that cannot be computed (no pair, a zero denominator) is empty.
struct AgreementFigures {
    AgreementTally tally;
    int pairs = 0;
    std::optional<Ratio> exact_agreement;     // per cent of the pairs with the same grade
    std::optional<Ratio> adjacent_agreement;  // per cent of the pairs at most one point apart
    // Cohen's kappa over the categories 0 to 3, unweighted and with the disagreement weights
    // |a − b| and (a − b)².
    std::optional<Ratio> kappa;
    std::optional<Ratio> kappa_linear;
    std::optional<Ratio> kappa_quadratic;
    std::optional<Ratio> mean_difference;  // mine − other, over the pairs
    // The mean difference over √((s₁² + s₂²) / 2), each s the sample standard deviation of one
    // file's grades over the pairs. Empty for fewer than two pairs and when both files gave one
    // grade throughout (a zero denominator), even with a zero mean difference: 0/0 says nothing.
    std::optional<SignedRoot> standardized_mean_difference;
};

AgreementFigures FiguresOf(const AgreementTally& tally);

// κ = 1 − Σ w·observed / Σ w·expected over the table, the expected cell i, j being
// row_i × column_j / n. Every category 0 to 3 counts, used or not. Empty with no pair or when
// Σ w·expected is 0 (both files gave one and the same grade throughout).
enum class KappaWeights { kNone, kLinear, kQuadratic };
std::optional<Ratio> Kappa(const PairTable& pairs, KappaWeights weights);

}  // namespace zem
