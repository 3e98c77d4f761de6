#pragma once

#include <vector>

#include "sheet/GradeSheet.h"

namespace zem {

// The tab-separated grade report: a header line, one line per entry of the student list (name
// as held, then the R, P and J grade strings, columns separated by two tabs), two empty lines
// and the legend. The text ends with the legend itself: writing the file adds the last CR LF.
// Its bytes are Windows-1252, like every text the program writes.
Text BuildReportText(const GradeSheet& sheet, const std::vector<IndexEntry>& students);

}  // namespace zem
