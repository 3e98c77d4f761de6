#pragma once

#include <vector>

#include "sheet/GradeSheet.h"

namespace zem {

// The positions in `list` of the entries that count: the first entry of each datum, in list
// order. A file may list a row or a situation number twice; its grades are in the table only
// once, so they count once, under their first entry.
std::vector<int> FirstEntryOfEachDatum(const std::vector<IndexEntry>& list);

}  // namespace zem
