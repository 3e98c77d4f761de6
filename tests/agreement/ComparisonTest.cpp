#include <gtest/gtest.h>

#include "FigurePrinters.h"
#include "SheetBuilder.h"
#include "agreement/Comparison.h"

namespace zem {
namespace {

using test::SheetBuilder;

// Situation 0: R 0 1 against 0 1, κ = 1. Situation 1: R 0 0 1 against 0 1 1: R = (2,1),
// C = (1,2), n = 3, 1·3 = 3 against 9 − (2 + 2) = 5: κ = 2/5. Their average would be 0.7.
// Pooled, the five pairs: R = (3,2), C = (2,3), 1·5 = 5 against 25 − (6 + 6) = 13: κ = 8/13;
// exact agreement 4/5, where the average of 100 % and 66.7 % would be 83.3 %.
TEST(Comparison, TotalsPoolThePairsRatherThanAverageTheSituations) {
    SheetBuilder mine;
    SheetBuilder other;
    for (SheetBuilder* sheet : {&mine, &other}) {
        sheet->Student(0, "Ana").Student(1, "Beto").Student(2, "Carla");
        sheet->Situation(0, "A").Situation(1, "B");
    }
    mine.Codes(0, kColumnR, "01-").Codes(1, kColumnR, "001");
    other.Codes(0, kColumnR, "01-").Codes(1, kColumnR, "011");

    const Comparison comparison = CompareSheets(mine.View(), other.View());
    ASSERT_EQ(comparison.situations.size(), 2u);
    EXPECT_EQ(comparison.situations[0].criteria[0].kappa, (Ratio{1, 1}));
    EXPECT_EQ(comparison.situations[1].criteria[0].kappa, (Ratio{2, 5}));
    EXPECT_EQ(comparison.criteria[0].kappa, (Ratio{8, 13}));
    EXPECT_EQ(comparison.criteria[0].exact_agreement, (Ratio{80, 1}));
    EXPECT_EQ(comparison.criteria[0].pairs, 5);
    // P and J hold "-" throughout: nothing to compare, 3 + 3 answers not graded in each.
    EXPECT_EQ(comparison.criteria[1].pairs, 0);
    EXPECT_EQ(comparison.criteria[1].tally.not_graded, 6);
    EXPECT_FALSE(comparison.criteria[1].kappa);
    EXPECT_EQ(comparison.exam.kappa, (Ratio{8, 13}));
    EXPECT_EQ(comparison.exam.tally.not_graded, 1 + 6 + 6);
}

// One situation, the same two tables in R and in P: R alone gives κ = 1, P alone 2/5, and the
// situation and the exam pool them to 8/13, as above.
TEST(Comparison, TheExamPoolsTheCriteriaOfEachAnswer) {
    SheetBuilder mine;
    SheetBuilder other;
    for (SheetBuilder* sheet : {&mine, &other}) {
        sheet->Student(0, "Ana").Student(1, "Beto").Student(2, "Carla").Situation(6, "G");
    }
    mine.Codes(6, kColumnR, "01-").Codes(6, kColumnP, "001");
    other.Codes(6, kColumnR, "01-").Codes(6, kColumnP, "011");

    const Comparison comparison = CompareSheets(mine.View(), other.View());
    ASSERT_EQ(comparison.situations.size(), 1u);
    EXPECT_EQ(comparison.situations[0].criteria[0].kappa, (Ratio{1, 1}));
    EXPECT_EQ(comparison.situations[0].criteria[1].kappa, (Ratio{2, 5}));
    EXPECT_EQ(comparison.situations[0].pooled.kappa, (Ratio{8, 13}));
    EXPECT_EQ(comparison.exam.kappa, (Ratio{8, 13}));
    EXPECT_EQ(comparison.exam.pairs, 5);
}

// Mine lists rows 1, 4, 7 and situations 0, 2; other lists rows 4, 7, 9 and situations 2, 5,
// and calls row 7 by another name. Only rows 4 and 7 in situation 2 are compared.
class MatchingTest : public ::testing::Test {
  protected:
    MatchingTest() {
        mine.Student(1, "Ana").Student(4, "Beto").Student(7, "Carla").Student(4, "Beto bis");
        mine.Situation(0, "A").Situation(2, "C");
        other.Student(4, "Beto").Student(7, "Carla María").Student(9, "Dora");
        other.Situation(2, "C").Situation(5, "F");
        for (SheetBuilder* sheet : {&mine, &other}) {
            for (const IndexEntry& student : sheet->Index().students) {
                for (std::int32_t number : {0, 2, 5}) {
                    sheet->Answer(student.datum, number, "333");
                }
            }
        }
        other.Answer(7, 2, "111");
    }

    SheetBuilder mine;
    SheetBuilder other;
};

TEST_F(MatchingTest, StudentsAndSituationsOnlyOneFileListsAreNamedNotCompared) {
    const Matching matching = MatchSheets(mine.Index(), other.Index());
    ASSERT_EQ(matching.students.size(), 2u);
    EXPECT_EQ(matching.students[0].row, 4);
    EXPECT_EQ(matching.students[0].mine_entry, 1);  // its second entry (entry 3) counts once
    EXPECT_EQ(matching.students[0].other_entry, 0);
    EXPECT_EQ(matching.students[1].row, 7);
    ASSERT_EQ(matching.situations.size(), 1u);
    EXPECT_EQ(matching.situations[0].number, 2);
    EXPECT_EQ(matching.situations[0].mine_entry, 1);
    EXPECT_EQ(matching.situations[0].other_entry, 0);
    EXPECT_EQ(matching.situations[0].label, "C");

    ASSERT_EQ(matching.students_only_mine.size(), 1u);
    EXPECT_EQ(matching.students_only_mine[0].entry, 0);
    EXPECT_EQ(matching.students_only_mine[0].listed, (IndexEntry{"Ana", 1}));
    ASSERT_EQ(matching.students_only_other.size(), 1u);
    EXPECT_EQ(matching.students_only_other[0].entry, 2);
    EXPECT_EQ(matching.students_only_other[0].listed, (IndexEntry{"Dora", 9}));
    ASSERT_EQ(matching.situations_only_mine.size(), 1u);
    EXPECT_EQ(matching.situations_only_mine[0].listed, (IndexEntry{"A", 0}));
    ASSERT_EQ(matching.situations_only_other.size(), 1u);
    EXPECT_EQ(matching.situations_only_other[0].listed, (IndexEntry{"F", 5}));
}

TEST_F(MatchingTest, ARenamedRowIsComparedAndReportedWithBothNames) {
    const std::vector<StudentMatch> renamed =
        MatchSheets(mine.Index(), other.Index()).RenamedStudents();
    ASSERT_EQ(renamed.size(), 1u);
    EXPECT_EQ(renamed[0].row, 7);
    EXPECT_EQ(renamed[0].mine_name, "Carla");
    EXPECT_EQ(renamed[0].other_name, "Carla María");

    // Rows 4 and 7 in situation 2: two pairs a criterion, row 7's 3 against 1 among them.
    const Comparison comparison = CompareSheets(mine.View(), other.View());
    EXPECT_EQ(comparison.exam.pairs, 6);
    EXPECT_EQ(comparison.criteria[0].tally.pairs[3][3], 1);
    EXPECT_EQ(comparison.criteria[0].tally.pairs[3][1], 1);
}

// Three students in one situation, each criterion a mix of the codes that leave an answer out.
TEST(Comparison, NoResponseNotGradedAndExcludedAreCountedPerCriterion) {
    SheetBuilder mine;
    SheetBuilder other;
    for (SheetBuilder* sheet : {&mine, &other}) {
        sheet->Student(0, "Ana").Student(1, "Beto").Student(2, "Carla").Situation(3, "D");
    }
    mine.Answer(0, 3, "==x").Answer(1, 3, "=-2").Answer(2, 3, "2?x");
    other.Answer(0, 3, "=3-").Answer(1, 3, "1=x").Answer(2, 3, "=1x");

    const Comparison comparison = CompareSheets(mine.View(), other.View());
    const auto& r = comparison.criteria[0].tally;  // = =, = 1, 2 =
    EXPECT_EQ(r.no_response_both, 1);
    EXPECT_EQ(r.no_response_one, 2);
    const auto& p = comparison.criteria[1].tally;  // = 3, - =, ? 1
    EXPECT_EQ(p.no_response_one, 1);
    EXPECT_EQ(p.not_graded, 2);
    const auto& j = comparison.criteria[2].tally;  // x -, 2 x, x x
    EXPECT_EQ(j.excluded, 3);
    EXPECT_EQ(comparison.exam.pairs, 0);
    EXPECT_EQ(comparison.exam.tally.no_response_both, 1);
    EXPECT_EQ(comparison.exam.tally.no_response_one, 3);
    EXPECT_EQ(comparison.exam.tally.not_graded, 2);
    EXPECT_EQ(comparison.exam.tally.excluded, 3);
}

}  // namespace
}  // namespace zem
