#include <gtest/gtest.h>

#include "session/AnswerState.h"

namespace zem {
namespace {

// Tests how the three codes of one answer map to an AnswerState, and how NextAnswer and
// NextToGrade walk the students-by-situations grid of a SheetIndex. Each entry's datum is a row of
// the sheet for a student, or a character position in the grade strings for a situation.
TEST(AnswerState, FromTheThreeCodes) {
    // Any 'x' gives kExcluded whatever else is there. '?' counts as ungraded, so '?--' is not
    // started while '2?3' is partly graded. A '=' among only '-' is partly graded, and one among
    // grades is partly no response.
    const std::vector<std::pair<const char*, AnswerState>> cases = {
        {"213", AnswerState::kComplete},         {"000", AnswerState::kComplete},
        {"===", AnswerState::kNoResponse},       {"---", AnswerState::kNotStarted},
        {"?--", AnswerState::kNotStarted},       {"2--", AnswerState::kPartlyGraded},
        {"-=-", AnswerState::kPartlyGraded},     {"21-", AnswerState::kPartlyGraded},
        {"2?3", AnswerState::kPartlyGraded},     {"=12", AnswerState::kPartlyNoResponse},
        {"==3", AnswerState::kPartlyNoResponse}, {"xxx", AnswerState::kExcluded},
        {"x-2", AnswerState::kExcluded},
    };
    for (const auto& [codes, state] : cases) {
        EXPECT_EQ(StateOf({codes[0], codes[1], codes[2]}), state) << codes;
    }
}

class GradingOrderTest : public testing::Test {
  protected:
    // Three students (rows 4, 0, 9) and two situations (numbers 3 and 0), every answer
    // complete but those the test leaves ungraded.
    void SetUp() override {
        // The rows 4, 0, 9 and the numbers 3, 0 are out of order, so a walk by row or number
        // instead of list position would give other results.
        index_.students = {{"A", 4}, {"B", 0}, {"C", 9}};
        index_.situations = {{"s3", 3}, {"s0", 0}};
        for (const IndexEntry& student : index_.students) {
            for (Column column : kCriteria) {
                // Positions 0 and 3, the two situations' datums, hold '1' in every criterion, so
                // each listed answer starts complete.
                sheet_.tblEstudiantes[student.datum][column] = "1xx1xxxxxxxxxxx";
            }
        }
    }
    // Clearing P alone leaves R and J at '1', which makes the answer partly graded and so one to
    // grade.
    void Ungrade(int student, int situation) {
        sheet_.tblEstudiantes[index_.students[student].datum][kColumnP]
                             [index_.situations[situation].datum] = '-';
    }
    std::vector<AnswerAt> Walk(GradingOrder order) const {
        // Starts at the first answer and follows NextAnswer until it returns nullopt. Each
        // AnswerAt is a student's list position, then a situation's.
        std::vector<AnswerAt> walked{{0, 0}};
        while (const std::optional<AnswerAt> next = NextAnswer(index_, walked.back(), order)) {
            walked.push_back(*next);
        }
        return walked;
    }

    GradeSheet sheet_;
    SheetIndex index_;
};

TEST_F(GradingOrderTest, ByStudentOrBySituationToTheLastAnswer) {
    EXPECT_EQ(Walk(GradingOrder::kByStudent),
              (std::vector<AnswerAt>{{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 0}, {2, 1}}));
    EXPECT_EQ(Walk(GradingOrder::kBySituation),
              (std::vector<AnswerAt>{{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}}));
}

TEST_F(GradingOrderTest, NextToGradeGoesRoundAndComesBackToItself) {
    // With every answer complete, no answer is found from any start.
    EXPECT_EQ(NextToGrade(sheet_, index_, {1, 0}, GradingOrder::kByStudent), std::nullopt);
    Ungrade(0, 1);
    Ungrade(2, 0);
    // By student from (1,0): (1,1) is complete, so the search stops at (2,0).
    EXPECT_EQ(NextToGrade(sheet_, index_, {1, 0}, GradingOrder::kByStudent), (AnswerAt{2, 0}));
    // From (2,0) the search passes (2,1), wraps past the last answer to (0,0), which is complete,
    // and stops at (0,1).
    EXPECT_EQ(NextToGrade(sheet_, index_, {2, 0}, GradingOrder::kByStudent), (AnswerAt{0, 1}));
    EXPECT_EQ(NextToGrade(sheet_, index_, {0, 0}, GradingOrder::kBySituation), (AnswerAt{2, 0}));
    EXPECT_EQ(NextToGrade(sheet_, index_, {2, 0}, GradingOrder::kBySituation), (AnswerAt{0, 1}));
    // Row 9 is student C and position 3 is situation s3, so this regrades (2,0). That leaves (0,1)
    // as the only answer to grade, and a search started there comes back to it.
    sheet_.tblEstudiantes[9][kColumnP][3] = '1';
    EXPECT_EQ(NextToGrade(sheet_, index_, {0, 1}, GradingOrder::kByStudent), (AnswerAt{0, 1}));
}

TEST_F(GradingOrderTest, CodesComeFromTheRowAndPositionOfTheEntries) {
    sheet_.tblEstudiantes[9][kColumnJ][3] = '=';
    // Student 2 is row 9 and situation 0 is position 3, so the '=' just set there is the third
    // code.
    EXPECT_EQ(CodesOf(sheet_, index_, 2, 0), (AnswerCodes{'1', '1', '='}));
    // An empty string reads as '-' at any position.
    sheet_.tblEstudiantes[0][kColumnR].clear();  // a row no load has named: nothing graded
    EXPECT_EQ(CodesOf(sheet_, index_, 1, 1), (AnswerCodes{'-', '1', '1'}));
}

}  // namespace
}  // namespace zem
