#pragma once

#include <string_view>

#include "files/FileError.h"
#include "files/LoadedSheet.h"

namespace zem {

// Reads an exam configuration: 7 header fields, 60 student records (row, name) and 15
// situation records (number, flag, and for an included situation its three label parts).
// Every grade string of a named row starts as 15 "-"; each situation then marks its position in
// rows 0 to 59 with "-" (included) or "x" (excluded). Nothing of `previous` changes; the result
// is a changed copy, or the error that stopped the reading.
Parsed<LoadedSheet> ParseConfiguration(std::string_view text, const GradeSheet& previous);

}  // namespace zem
