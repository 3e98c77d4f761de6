/*
 * Sorts each answer's pair of codes into exactly one count of the tally, and sums tallies field by
 * field so that totals pool the answers. Add tests the kinds in precedence order, so a pair
 * holding several special codes lands in the first bucket that applies.
 */
#include "agreement/AgreementTally.h"

namespace zem {

namespace {

bool Either(CodeKind kind, CodeKind mine, CodeKind other) {
    return mine == kind || other == kind;
}

}  // namespace

void AgreementTally::Add(char mine, char other) {
    const CodeKind mine_kind = KindOfCode(mine);
    const CodeKind other_kind = KindOfCode(other);
    // An excluded situation has nothing to grade, whatever the other file holds: "x" first.
    if (Either(CodeKind::kExcluded, mine_kind, other_kind)) {
        ++excluded;
    } else if (Either(CodeKind::kNotGraded, mine_kind, other_kind)) {
        ++not_graded;
    } else if (mine_kind == CodeKind::kNoResponse && other_kind == CodeKind::kNoResponse) {
        ++no_response_both;
    } else if (Either(CodeKind::kNoResponse, mine_kind, other_kind)) {
        ++no_response_one;
    } else {
        // Only two grade codes reach here, so both indices are 0 to 3: "3" against "1" adds to
        // pairs[3][1].
        ++pairs[GradeOfCode(mine)][GradeOfCode(other)];
    }
}

int AgreementTally::PairCount() const {
    int count = 0;
    for (const auto& row : pairs) {
        for (int cell : row) {
            count += cell;
        }
    }
    return count;
}

AgreementTally& AgreementTally::operator+=(const AgreementTally& more) {
    for (int i = 0; i < kGradeCount; ++i) {
        for (int j = 0; j < kGradeCount; ++j) {
            pairs[i][j] += more.pairs[i][j];
        }
    }
    no_response_both += more.no_response_both;
    no_response_one += more.no_response_one;
    not_graded += more.not_graded;
    excluded += more.excluded;
    return *this;
}

}  // namespace zem
