#pragma once

#include <QString>
#include <vector>

#include "agreement/SheetMatching.h"

namespace zem {

// A line of what the comparison leaves out or compares with a warning: the students and
// situations that only one file lists, and the rows named otherwise in each file. `shown` cuts
// long names with "…" so that the end of the sentence stays in sight; `whole` has them whole.
struct ComparisonNotice {
    QString shown;
    QString whole;
};

std::vector<ComparisonNotice> ComparisonNotices(const Matching& matching);

}  // namespace zem
