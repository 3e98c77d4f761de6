#pragma once

#include <array>
#include <vector>

#include "agreement/AgreementFigures.h"
#include "agreement/SheetMatching.h"

namespace zem {

// The figures of one situation both files list, over the students both list.
struct SituationFigures {
    SituationMatch situation;
    std::array<AgreementFigures, kCriterionCount> criteria;  // R, P, J
    AgreementFigures pooled;                                 // R, P and J together
};

// Two correctors' grades of one exam compared. Every total pools the answers of its parts (it
// is computed from their summed tallies), never an average of the parts' figures.
struct Comparison {
    Matching matching;
    std::vector<SituationFigures> situations;                // in mine's list order
    std::array<AgreementFigures, kCriterionCount> criteria;  // each criterion over the situations
    AgreementFigures exam;                                   // R, P and J over the situations
};

Comparison CompareSheets(SheetAndIndex mine, SheetAndIndex other);

}  // namespace zem
