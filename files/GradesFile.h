#pragma once

#include <string_view>

#include "files/FileError.h"
#include "files/LoadedSheet.h"

namespace zem {

// Reads a grades file: version, five header texts, a raw student count and that many student
// records (row, name, R, P and J grade strings), then a counted situation count and that many
// situation records (label, number). Nothing of `previous` changes; the result is a changed
// copy, or the error that stopped the reading.
Parsed<LoadedSheet> ParseGradesFile(std::string_view text, const GradeSheet& previous);

// The text of a grades file for the sheet and its index, without the line end that writing a
// file adds. Names are written without their leading and trailing blanks, and a situation label
// longer than a counted field can hold is cut to its first 255 characters.
Text BuildGradesText(const GradeSheet& sheet, const SheetIndex& index);

}  // namespace zem
