#pragma once

#include <cstdint>
#include <vector>

#include "sheet/GradeSheet.h"

namespace zem {

// One corrector's grades: a sheet and its index, as a loader gives them.
struct SheetAndIndex {
    const GradeSheet& sheet;
    const SheetIndex& index;
};

// A student both files list: the same row. The names may differ (a renamed row): the answers
// are still compared, and the row is reported with both names.
struct StudentMatch {
    std::int32_t row = 0;
    int mine_entry = 0;  // positions in each file's student list
    int other_entry = 0;
    Text mine_name;
    Text other_name;

    bool Renamed() const { return mine_name != other_name; }
};

// A situation both files list: the same number, whose grades are at index `number` of every
// grade string.
struct SituationMatch {
    std::int32_t number = 0;
    int mine_entry = 0;  // positions in each file's situation list
    int other_entry = 0;
    Text label;  // mine's
};

// An entry that one file lists and the other does not, with its position in that file's list.
struct UnmatchedEntry {
    int entry = 0;
    IndexEntry listed;
};

// Which students and situations the two files share, each in mine's list order, and which only
// one of them lists: those are named, never compared.
struct Matching {
    std::vector<StudentMatch> students;
    std::vector<SituationMatch> situations;
    std::vector<UnmatchedEntry> students_only_mine;
    std::vector<UnmatchedEntry> students_only_other;
    std::vector<UnmatchedEntry> situations_only_mine;
    std::vector<UnmatchedEntry> situations_only_other;

    std::vector<StudentMatch> RenamedStudents() const;
};

// Students are matched by row (the student entry's datum), situations by number (the situation
// entry's datum). A datum a list holds twice counts at its first entry.
Matching MatchSheets(const SheetIndex& mine, const SheetIndex& other);

}  // namespace zem
