#pragma once

#include <array>

#include "agreement/GradeCodes.h"

namespace zem {

// The 4 × 4 table of pairs: how many answers got grade i from mine and grade j from other.
using PairTable = std::array<std::array<int, kGradeCount>, kGradeCount>;

// What two files say about a set of answers in one criterion: the pairs of grades, and the
// answers left out of them. Tallies add up, so a total pools the answers of its parts.
struct AgreementTally {
    PairTable pairs{};
    int no_response_both = 0;  // both "="
    int no_response_one = 0;   // one "=", the other a grade
    int not_graded = 0;        // "-" or an unknown code in either, and no "x"
    int excluded = 0;          // "x" in either

    // Counts one answer: the code of mine and the code of other in the same criterion.
    void Add(char mine, char other);
    int PairCount() const;

    AgreementTally& operator+=(const AgreementTally& more);
    friend bool operator==(const AgreementTally&, const AgreementTally&) = default;
};

}  // namespace zem
