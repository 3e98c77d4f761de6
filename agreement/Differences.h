#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "agreement/SheetMatching.h"

namespace zem {

// The codes of one answer in R, P and J.
using AnswerCodes = std::array<char, 3>;

// An answer the two correctors graded apart. The entries are positions in mine's lists, by
// which the grading window shows the answer.
struct Difference {
    std::int32_t row = 0;
    Text name;  // mine's
    int student_entry = 0;
    std::int32_t number = 0;
    Text label;  // mine's
    int situation_entry = 0;
    AnswerCodes mine{};
    AnswerCodes other{};
};

// Every answer both files list in which some criterion holds two grades at least `threshold`
// points apart (1 to 3), or "=" in one file and a grade in the other; students in mine's list
// order, and within each its situations in mine's list order.
std::vector<Difference> ListDifferences(const Matching& matching, const GradeSheet& mine,
                                        const GradeSheet& other, int threshold);

}  // namespace zem
