/*
 * Tests ListDifferences on two sheets that start alike, with three rows, two situations and every
 * answer "222", and then differ answer by answer. At(threshold) matches the two indexes and lists
 * the differences; WhereOf reduces each to its row and situation number so the order can be
 * checked. The expectations show the list following mine's student entries first, then its
 * situation entries.
 */
#include <gtest/gtest.h>

#include "SheetBuilder.h"
#include "agreement/Differences.h"

namespace zem {
namespace {

using test::SheetBuilder;

// Rows 5, 2 and 8 in that order, situations 4 and 1 in that order (entries 0 and 1).
class DifferencesTest : public ::testing::Test {
  protected:
    DifferencesTest() {
        for (SheetBuilder* sheet : {&mine, &other}) {
            sheet->Student(5, "Ana").Student(2, "Beto").Student(8, "Carla");
            sheet->Situation(4, "E").Situation(1, "B");
            for (std::int32_t row : {5, 2, 8}) {
                sheet->Answer(row, 4, "222").Answer(row, 1, "222");
            }
        }
        // R is 3 against 1, two points apart: listed at thresholds 1 and 2, not at 3.
        mine.Answer(5, 4, "322");
        other.Answer(5, 4, "122");  // R two points apart
        // P is 2 against 1, one point apart: listed only at threshold 1.
        mine.Answer(5, 1, "222");
        other.Answer(5, 1, "212");  // P one point apart
        // J is no response against a grade, so it is listed at every threshold.
        mine.Answer(2, 4, "22=");
        other.Answer(2, 4, "222");  // J: no response against a grade
        mine.Answer(2, 1, "-2x");
        other.Answer(2, 1, "32x");  // "-" and "x" are no difference
        // No response on both sides is never a difference.
        mine.Answer(8, 4, "===");
        other.Answer(8, 4, "===");
    }

    std::vector<Difference> At(int threshold) const {
        return ListDifferences(MatchSheets(mine.Index(), other.Index()), mine.Sheet(),
                               other.Sheet(), threshold);
    }

    SheetBuilder mine;
    SheetBuilder other;
};

struct Where {
    std::int32_t row;
    std::int32_t number;
    friend bool operator==(const Where&, const Where&) = default;
};

std::vector<Where> WhereOf(const std::vector<Difference>& differences) {
    std::vector<Where> where;
    for (const Difference& difference : differences) {
        where.push_back({difference.row, difference.number});
    }
    return where;
}

TEST_F(DifferencesTest, TheThresholdSetsWhichGradesCountAsApart) {
    EXPECT_EQ(WhereOf(At(1)), (std::vector<Where>{{5, 4}, {5, 1}, {2, 4}}));
    EXPECT_EQ(WhereOf(At(2)), (std::vector<Where>{{5, 4}, {2, 4}}));
    EXPECT_EQ(WhereOf(At(3)), (std::vector<Where>{{2, 4}}));  // no response counts at any
}

// The second difference is row 5 in situation 1, entry 1 of mine's situation list.
TEST_F(DifferencesTest, ARowNamesTheAnswerByMinesEntriesAndHoldsBothFilesCodes) {
    const std::vector<Difference> differences = At(1);
    ASSERT_EQ(differences.size(), 3u);
    const Difference& second = differences[1];
    EXPECT_EQ(second.row, 5);
    EXPECT_EQ(second.name, "Ana");
    EXPECT_EQ(second.student_entry, 0);
    EXPECT_EQ(second.number, 1);
    EXPECT_EQ(second.label, "B");
    EXPECT_EQ(second.situation_entry, 1);
    EXPECT_EQ(second.mine, (AnswerCodes{'2', '2', '2'}));
    EXPECT_EQ(second.other, (AnswerCodes{'2', '1', '2'}));
    EXPECT_EQ(differences[2].student_entry, 1);
    EXPECT_EQ(differences[2].situation_entry, 0);
}

}  // namespace
}  // namespace zem
