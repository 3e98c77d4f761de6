#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "sheet/GradeSheet.h"

namespace zem {

// What a grade code counts as in the figures. Every code the program does not write counts as
// not graded, so that a stray character in a file is never taken for a grade.
enum class CodeKind { kGrade, kNoResponse, kNotGraded, kExcluded };

inline constexpr int kGradeCount = 4;  // the grades 0, 1, 2 and 3
inline constexpr int kCriterionCount = static_cast<int>(kCriteria.size());
inline constexpr std::array<char, 3> kCriterionLetters = {'R', 'P', 'J'};

constexpr CodeKind KindOfCode(char code) {
    if (code >= '0' && code <= '3') {
        return CodeKind::kGrade;
    }
    if (code == kNoResponse) {
        return CodeKind::kNoResponse;
    }
    if (code == kExcluded) {
        return CodeKind::kExcluded;
    }
    return CodeKind::kNotGraded;
}

// The grade of a code whose kind is kGrade.
constexpr int GradeOfCode(char code) {
    return code - '0';
}

// The code of situation `number` in a grade string. A string too short to hold it (a sheet
// whose invariants were broken) gives "-", so that nothing reads past its end.
inline char CodeAt(std::string_view grades, std::int32_t number) {
    const auto position = static_cast<std::size_t>(number);
    return number >= 0 && position < grades.size() ? grades[position] : kNotGraded;
}

}  // namespace zem
