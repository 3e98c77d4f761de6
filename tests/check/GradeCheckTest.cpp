/*
 * Tests FindFirstProblem, which walks the listed students for the first ungraded or inconsistent
 * code, and FindSituationRow, which maps a code position to the situation entry that is reported.
 * Each parameterised case puts its students in rows 10 onward, all named "N", and lists situations
 * with the given numbers. The expected student and situation are compared only when the result is
 * not kComplete.
 */
#include <gtest/gtest.h>

#include "session/GradeCheck.h"

namespace zem {
namespace {

// A student's three grade strings.
struct Grades {
    Text r;
    Text p;
    Text j;
};

struct CheckCase {
    const char* name;
    std::vector<Grades> students;  // in list order, in rows 10, 11, ...
    std::vector<std::int32_t> situation_numbers;
    CheckResult result;
    // The expected positions in the student and situation lists of the finding, not sheet rows;
    // ignored for kComplete.
    int student;
    int situation;
};

class GradeCheckTest : public testing::TestWithParam<CheckCase> {};

TEST_P(GradeCheckTest, FindsTheFirstProblem) {
    const CheckCase& c = GetParam();
    GradeSheet sheet;
    SheetIndex index;
    for (std::size_t i = 0; i < c.students.size(); ++i) {
        const int row = 10 + static_cast<int>(i);
        // The rows start at 10, so they differ from list positions, and a finding that returned
        // the sheet row instead of the list entry would fail.
        sheet.tblEstudiantes[row] = {"N", c.students[i].r, c.students[i].p, c.students[i].j};
        index.students.push_back({"N", row});
    }
    for (const std::int32_t number : c.situation_numbers) {
        index.situations.push_back({"S", number});
    }
    const CheckFinding finding = FindFirstProblem(sheet, index);
    EXPECT_EQ(finding.result, c.result);
    if (c.result != CheckResult::kComplete) {
        EXPECT_EQ(finding.student, c.student);
        EXPECT_EQ(finding.situation, c.situation);
    }
}

// Fully graded, with "=" at position 4 in all three strings. Placed first, it makes the search
// move past a complete student.
const Grades kGraded{"0123=xxxxxxxxxx", "3210=xxxxxxxxxx", "1111=xxxxxxxxxx"};
// No entry has the number 5, 6 or 7, and after 4 the next one is 8, so some positions have no
// matching entry.
const std::vector<std::int32_t> kSituations{0, 1, 2, 3, 4, 8};

// As the cases show, a "=" in R or P with no "=" in J at that position is inconsistent, while "="
// wherever J also has one is complete. An ungraded "-" outranks a lone "=" within one student, but
// the first student with any problem is reported. An ungraded code at zero-based position k
// reports the first entry numbered k, or entry 0 when none exists or the list is empty. With "-"
// in both R and J, the R position is used: 8 maps to entry 5, even though J's "-" comes earlier.
INSTANTIATE_TEST_SUITE_P(
    Cases, GradeCheckTest,
    testing::Values(CheckCase{"no_student", {}, kSituations, CheckResult::kComplete, 0, 0},
                    CheckCase{"grades_and_exclusions_only",
                              {{"0123xxxxxxxxxxx", "3333xxxxxxxxxxx", "0000xxxxxxxxxxx"}},
                              kSituations,
                              CheckResult::kComplete,
                              0,
                              0},
                    CheckCase{"no_response_anywhere_in_each_string",
                              {{"=12xxxxxxxxxxxx", "1=2xxxxxxxxxxxx", "==2xxxxxxxxxxxx"}},
                              kSituations,
                              CheckResult::kComplete,
                              0,
                              0},
                    CheckCase{"no_response_missing_from_j",
                              {kGraded, {"=12xxxxxxxxxxxx", "=12xxxxxxxxxxxx", "012xxxxxxxxxxxx"}},
                              kSituations,
                              CheckResult::kInconsistent,
                              1,
                              0},
                    CheckCase{"lone_no_response_in_p",
                              {{"012xxxxxxxxxxxx", "01=xxxxxxxxxxxx", "012xxxxxxxxxxxx"}},
                              {3, 0},
                              CheckResult::kInconsistent,
                              0,
                              0},
                    CheckCase{"ungraded_in_p_shows_its_first_position",
                              {kGraded, {"000000000000000", "000-0000-000000", "000000000000000"}},
                              kSituations,
                              CheckResult::kIncomplete,
                              1,
                              3},
                    CheckCase{"ungraded_where_no_entry_has_the_number",
                              {{"000000000000000", "0000000-0000000", "000000000000000"}},
                              kSituations,
                              CheckResult::kIncomplete,
                              0,
                              0},
                    CheckCase{"ungraded_in_r_and_j_shows_r",
                              {{"00000000-000000", "000000000000000", "00-000000000000"}},
                              kSituations,
                              CheckResult::kIncomplete,
                              0,
                              5},
                    CheckCase{"ungraded_wins_over_a_lone_no_response",
                              {{"=00000000000000", "000000-00000000", "000000000000000"}},
                              {0, 6},
                              CheckResult::kIncomplete,
                              0,
                              1},
                    CheckCase{"first_failing_student_whatever_its_kind",
                              {kGraded, {"=00", "000", "000"}, {"-00", "000", "000"}},
                              kSituations,
                              CheckResult::kInconsistent,
                              1,
                              0},
                    CheckCase{"incomplete_without_situations",
                              {{"-00", "000", "000"}},
                              {},
                              CheckResult::kIncomplete,
                              0,
                              0}),
    [](const auto& info) { return std::string(info.param.name); });

// Given position p, the result is the first entry numbered p − 1. For 3 that is "b" at 1, not "c".
// For 5 it is "a". For 9 no entry is numbered 8, and for 0 none is numbered −1, so both give 0, as
// does an empty list.
TEST(FindSituationRow, EntryWhoseNumberIsThePositionBefore) {
    const std::vector<IndexEntry> situations{{"a", 4}, {"b", 2}, {"c", 2}};
    EXPECT_EQ(FindSituationRow(3, situations), 1);
    EXPECT_EQ(FindSituationRow(5, situations), 0);
    EXPECT_EQ(FindSituationRow(9, situations), 0);
    EXPECT_EQ(FindSituationRow(0, situations), 0);
    EXPECT_EQ(FindSituationRow(1, {}), 0);
}

}  // namespace
}  // namespace zem
