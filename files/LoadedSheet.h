#pragma once

#include <bitset>

#include "sheet/GradeSheet.h"

namespace zem {

// What a loader gives the window: the whole new grade sheet and index, and the version text
// the caption shows. Rows the file does not name keep what the previous sheet held.
struct LoadedSheet {
    GradeSheet sheet;
    SheetIndex index;
    Text version;
    std::bitset<kRows> named_rows;  // the rows the file names
};

// Fills the rows the file did not name, and the current cell, from the previous sheet. A
// loader reads into an empty sheet and calls this once at the end, so the rows it fills itself
// are never copied.
void KeepWhatTheFileDoesNotName(LoadedSheet& loaded, const GradeSheet& previous);

}  // namespace zem
