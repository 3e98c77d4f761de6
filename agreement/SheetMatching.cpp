/*
 * Pairs two sheet indexes by datum, once for students and once for situations. MatchLists keeps
 * the first entry of each datum in each list, pairs those present in both in mine's order, and
 * lists what only one side holds. MatchSheets copies mine's datum and text into each match, and
 * also other's text for students, so both names are kept.
 */
#include "agreement/SheetMatching.h"

#include <unordered_map>

#include "agreement/ListedOnce.h"

namespace zem {

namespace {

// Positions of the same datum in mine's list and in other's.
struct EntryPair {
    int mine = 0;
    int other = 0;
};

// Two lists matched by datum: the entries both hold, in mine's order, and those only one holds.
struct ListMatching {
    std::vector<EntryPair> both;
    std::vector<UnmatchedEntry> only_mine;
    std::vector<UnmatchedEntry> only_other;
};

using EntryOfDatum = std::unordered_map<std::int32_t, int>;

EntryOfDatum EntriesByDatum(const std::vector<IndexEntry>& list) {
    EntryOfDatum entries;
    for (int entry : FirstEntryOfEachDatum(list)) {
        // The keys are already distinct, so each datum maps to its first entry.
        entries.emplace(list[entry].datum, entry);
    }
    return entries;
}

// The entries of `list` whose datum `others` lacks, in list order.
std::vector<UnmatchedEntry> OnlyIn(const std::vector<IndexEntry>& list,
                                   const EntryOfDatum& others) {
    std::vector<UnmatchedEntry> only;
    for (int entry : FirstEntryOfEachDatum(list)) {
        // A datum listed twice in one list appears at most once here.
        if (!others.contains(list[entry].datum)) {
            only.push_back({entry, list[entry]});
        }
    }
    return only;
}

ListMatching MatchLists(const std::vector<IndexEntry>& mine, const std::vector<IndexEntry>& other) {
    const EntryOfDatum mine_entries = EntriesByDatum(mine);
    const EntryOfDatum other_entries = EntriesByDatum(other);
    ListMatching matching;
    for (int entry : FirstEntryOfEachDatum(mine)) {
        // A datum repeated in other pairs with its first occurrence: datum 7 at mine's entry 0 and
        // other's entries 2 and 5 gives the pair {0, 2}.
        const auto found = other_entries.find(mine[entry].datum);
        if (found != other_entries.end()) {
            matching.both.push_back({entry, found->second});
        }
    }
    matching.only_mine = OnlyIn(mine, other_entries);
    matching.only_other = OnlyIn(other, mine_entries);
    return matching;
}

}  // namespace

std::vector<StudentMatch> Matching::RenamedStudents() const {
    std::vector<StudentMatch> renamed;
    for (const StudentMatch& student : students) {
        // Copies, in matching order, the matches whose Renamed reports true.
        if (student.Renamed()) {
            renamed.push_back(student);
        }
    }
    return renamed;
}

Matching MatchSheets(const SheetIndex& mine, const SheetIndex& other) {
    Matching matching;
    ListMatching students = MatchLists(mine.students, other.students);
    for (const EntryPair& pair : students.both) {
        matching.students.push_back({mine.students[pair.mine].datum, pair.mine, pair.other,
                                     mine.students[pair.mine].text,
                                     other.students[pair.other].text});
    }
    matching.students_only_mine = std::move(students.only_mine);
    matching.students_only_other = std::move(students.only_other);

    ListMatching situations = MatchLists(mine.situations, other.situations);
    for (const EntryPair& pair : situations.both) {
        const IndexEntry& situation = mine.situations[pair.mine];
        // A situation match keeps mine's label only.
        matching.situations.push_back({situation.datum, pair.mine, pair.other, situation.text});
    }
    matching.situations_only_mine = std::move(situations.only_mine);
    matching.situations_only_other = std::move(situations.only_other);
    return matching;
}

}  // namespace zem
