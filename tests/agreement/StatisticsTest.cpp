/*
 * Checks StatisticsOf on a three-student sheet: the counts of each code per situation and
 * criterion, their totals over the exam, and the mean and sample standard deviation derived from
 * the grade counts. A situation listed twice in the index is counted once, keeping the entry of
 * its first listing.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "FigurePrinters.h"
#include "SheetBuilder.h"
#include "agreement/ExamStatistics.h"

namespace zem {
namespace {

using test::SheetBuilder;

// Three students, situations 7 and 2 listed in that order; situation 7 listed twice.
SheetBuilder ThreeStudents() {
    SheetBuilder sheet;
    sheet.Student(0, "Ana").Student(1, "Beto").Student(2, "Carla");
    sheet.Situation(7, "H").Situation(2, "C").Situation(7, "H otra vez");
    sheet.Codes(7, kColumnR, "31=").Codes(7, kColumnP, "2-?").Codes(7, kColumnJ, "xxx");
    sheet.Codes(2, kColumnR, "003").Codes(2, kColumnP, "123").Codes(2, kColumnJ, "===");
    return sheet;
}

// grades[k] counts the grade k, so {0, 1, 0, 1} means one grade 1 and one grade 3.
CodeCounts Counts(std::array<int, 4> grades, int no_response, int not_graded, int excluded) {
    CodeCounts counts;
    counts.grades = grades;
    counts.no_response = no_response;
    counts.not_graded = not_graded;
    counts.excluded = excluded;
    return counts;
}

TEST(ExamStatistics, CountsEachCodeBySituationAndCriterionAndOverTheExam) {
    const SheetBuilder sheet = ThreeStudents();
    const ExamStatistics statistics = StatisticsOf(sheet.View());
    ASSERT_EQ(statistics.situations.size(), 2u);  // situation 7 once
    const SituationStatistics& first = statistics.situations[0];
    EXPECT_EQ(first.number, 7);
    EXPECT_EQ(first.label, "H");
    EXPECT_EQ(first.entry, 0);
    // R of situation 7 is "31=" across the students: one grade 3, one grade 1 and one no response.
    EXPECT_EQ(first.criteria[0], Counts({0, 1, 0, 1}, 1, 0, 0));
    // P of situation 7 is "2-?": one grade 2, and two not graded.
    EXPECT_EQ(first.criteria[1], Counts({0, 0, 1, 0}, 0, 2, 0));  // "?" counts as "-"
    EXPECT_EQ(first.criteria[2], Counts({0, 0, 0, 0}, 0, 0, 3));
    EXPECT_EQ(statistics.situations[1].entry, 1);
    // The exam's R adds situation 2's "003" to "31=": grade 0 twice, grade 1 once, grade 3 twice,
    // and one no response.
    EXPECT_EQ(statistics.criteria[0], Counts({2, 1, 0, 2}, 1, 0, 0));
    EXPECT_EQ(statistics.criteria[1], Counts({0, 1, 2, 1}, 0, 2, 0));
    // J is "xxx" in situation 7 and "===" in situation 2, so it has three exclusions, three no
    // responses and no grade.
    EXPECT_EQ(statistics.criteria[2], Counts({0, 0, 0, 0}, 3, 0, 3));
}

// R of situation 7: grades 3 and 1, mean 2, s² = (1 + 1)/1 = 2. R over the exam: 3 1 0 0 3,
// mean 7/5, s² = (19 − 5·1.4²)/4 = 2.3. P of situation 7: the one grade 2, no deviation. J:
// nothing graded.
TEST(ExamStatistics, MeanAndSampleStandardDeviationOfTheGrades) {
    const ExamStatistics statistics = StatisticsOf(ThreeStudents().View());
    const CodeCounts& r7 = statistics.situations[0].criteria[0];
    EXPECT_EQ(MeanGrade(r7), (Ratio{2, 1}));
    ASSERT_TRUE(GradeStandardDeviation(r7));
    EXPECT_EQ(GradeStandardDeviation(r7)->square, (Ratio{2, 1}));

    const CodeCounts& r = statistics.criteria[0];
    EXPECT_EQ(MeanGrade(r), (Ratio{7, 5}));
    ASSERT_TRUE(GradeStandardDeviation(r));
    EXPECT_EQ(GradeStandardDeviation(r)->square, (Ratio{23, 10}));
    // Value is the square root of the exact square, here √2.3.
    EXPECT_NEAR(GradeStandardDeviation(r)->Value(), std::sqrt(2.3), 1e-12);

    const CodeCounts& p7 = statistics.situations[0].criteria[1];
    EXPECT_EQ(MeanGrade(p7), (Ratio{2, 1}));
    // With a single grade, n − 1 is zero, so there is no sample deviation to give.
    EXPECT_FALSE(GradeStandardDeviation(p7));
    // J has no grade at all, so even the mean is empty.
    EXPECT_FALSE(MeanGrade(statistics.situations[0].criteria[2]));
}

}  // namespace
}  // namespace zem
