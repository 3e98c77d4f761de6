#pragma once

#include "sheet/GradeSheet.h"

namespace zem {

// What a loader gives the window: the whole new grade sheet and index, built as a copy of the
// previous sheet (rows the file does not name keep what they held), and the version text the
// caption shows.
struct LoadedSheet {
    GradeSheet sheet;
    SheetIndex index;
    Text version;
};

}  // namespace zem
