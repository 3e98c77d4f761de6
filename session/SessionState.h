#pragma once

#include <cstdint>
#include <string>

#include "sheet/GradeSheet.h"

namespace zem {

// Which loader filled the sheet: the header labels show the corrector's id and number with
// slightly different texts after each.
enum class SheetSource : std::uint8_t { kNone = 0, kConfiguration = 1, kGradesFile = 2 };

// Everything the grader works on, as one value: the sheet and its index, where they came from,
// and the selected entries of the two lists. A restore after a crash rebuilds exactly this.
struct SessionState {
    GradeSheet sheet;
    SheetIndex index;
    Text version;  // the version text the caption shows
    SheetSource source = SheetSource::kNone;
    std::string grades_file;  // UTF-8: the file the grades last came from or went to
    // When that file was last written, as it was when the grades came from or went to it
    // (milliseconds since 1970; 0 when unknown): a file written since holds somebody's newer work.
    std::int64_t grades_file_written_ms = 0;
    std::string report_folder;  // UTF-8: where ZEM.TXT goes
    int student = -1;           // selected entry of the student list; -1 for none
    int situation = -1;         // selected entry of the situation list; -1 for none

    friend bool operator==(const SessionState&, const SessionState&) = default;
};

// Empty when the state is one the program can grade and save: a loaded sheet with at least one
// student and one situation listed, every listed row 0 to 60 with three grade strings of 15
// characters, every situation number 0 to 14, texts that fit the grades file's fields, and a
// selection inside the lists. Otherwise what is broken, in Spanish.
std::string BrokenSessionState(const SessionState& state);

// The criteria of the listed rows whose codes differ between two sheets.
int DifferingGrades(const GradeSheet& sheet, const GradeSheet& other, const SheetIndex& index);

}  // namespace zem
