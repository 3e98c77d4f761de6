#pragma once

#include <string>
#include <string_view>

#include "files/FileError.h"
#include "files/LoadedSheet.h"

// What a file reader promises for any input whatever, checked by the unit tests' sweeps and by
// the fuzzers.
namespace zem::test {

using Reader = Parsed<LoadedSheet> (*)(std::string_view text, const GradeSheet& previous);

// Empty when the sheet and index keep the grade sheet's invariants: at least one student and
// one situation, intEstudiantes counting the students, every listed row 0 to 60 with three
// grade strings of 15 characters, every situation number 0 to 14. Otherwise what is broken.
std::string BrokenInvariant(const LoadedSheet& loaded);

// Empty when `read` keeps its promise for `text`: either an error naming a position inside the
// text (0 for an empty text), or a sheet that keeps the invariants and whose grades file reads
// back into a sheet that writes the very same bytes again. Otherwise what went wrong.
std::string BrokenPromise(Reader read, std::string_view text);

// Empty when the journal reader keeps its promise for `bytes`: damage it names a position inside
// them for, and what it read before any damage either nothing (no start) or a restored state the
// program can grade and save, whose grades file reads back and saves to the very same bytes.
// Otherwise what went wrong.
std::string BrokenJournalPromise(std::string_view bytes);

}  // namespace zem::test
