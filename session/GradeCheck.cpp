#include "session/GradeCheck.h"

#include <algorithm>
#include <optional>

namespace zem {

namespace {

bool Contains(const Text& grades, char code) {
    return grades.find(code) != Text::npos;
}

// 1-based position of the first "-" of the first of R, P, J that holds one.
std::optional<int> FirstUngradedPosition(const std::array<Text, 4>& cells) {
    for (Column column : kCriteria) {
        const std::size_t at = cells[column].find(kNotGraded);
        if (at != Text::npos) {
            return static_cast<int>(at) + 1;
        }
    }
    return std::nullopt;
}

// "No response" stands for the whole answer, so it is marked on all three criteria or on none.
bool NoResponseConsistent(const std::array<Text, 4>& cells) {
    const auto marked = std::count_if(kCriteria.begin(), kCriteria.end(), [&](Column column) {
        return Contains(cells[column], kNoResponse);
    });
    return marked == 0 || marked == static_cast<long>(kCriteria.size());
}

}  // namespace

CheckFinding FindFirstProblem(const GradeSheet& sheet, const SheetIndex& index) {
    const auto& students = index.students;
    for (int i = 0; i < static_cast<int>(students.size()); ++i) {
        const auto& cells = sheet.tblEstudiantes[students[i].datum];
        if (const std::optional<int> position = FirstUngradedPosition(cells)) {
            return {CheckResult::kIncomplete, i, FindSituationRow(*position, index.situations)};
        }
        if (!NoResponseConsistent(cells)) {
            // The position of the first "-" of J, which is 0 here: no situation has number -1.
            return {CheckResult::kInconsistent, i, FindSituationRow(0, index.situations)};
        }
    }
    return {};
}

int FindSituationRow(int position, const std::vector<IndexEntry>& situations) {
    for (int k = 0; k < static_cast<int>(situations.size()); ++k) {
        if (situations[k].datum == position - 1) {
            return k;
        }
    }
    return 0;
}

}  // namespace zem
