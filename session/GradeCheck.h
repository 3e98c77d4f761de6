#pragma once

#include <vector>

#include "sheet/GradeSheet.h"

namespace zem {

enum class CheckResult { kComplete, kIncomplete, kInconsistent };

// The first student, in list order, whose grades are incomplete (a "-" in any of the three
// grade strings) or inconsistent ("=" in one or two of them but not in all three), and the
// situation entry to show: for an incomplete student the one at the first "-" of the first
// failing column, otherwise the first entry.
struct CheckFinding {
    CheckResult result = CheckResult::kComplete;
    int student = 0;    // index in the student list
    int situation = 0;  // index in the situation list
};

// Goes over the entries the student list holds.
CheckFinding FindFirstProblem(const GradeSheet& sheet, const SheetIndex& index);

// The index of the situation entry whose number is position - 1, or 0 when there is none.
int FindSituationRow(int position, const std::vector<IndexEntry>& situations);

}  // namespace zem
