/*
 * Drives GradingSession through loads, grades, selections, saves, a discard, a restore, undo and
 * redo, checking its state, unsaved count and signals after each. Every test starts from the
 * fixture's load of the worked configuration plus Beto in row 5. That gives two students, at rows
 * 0 and 5, and one situation, whose codes sit at position 0 of each grade string. Grades are read
 * straight from the sheet to see what each call wrote.
 */
#include <gtest/gtest.h>

#include "support/QtPrinters.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <variant>

#include "session/GradingSession.h"
#include "support/Fixtures.h"

namespace zem {
namespace {

// Folders by their full path, on any platform (a drive's root on Windows).
QString Root(const char* path) {
    return QDir::rootPath() + QString::fromLatin1(path);
}
const QString kConfig = Root("notas/exam.cfg");

class GradingSessionTest : public testing::Test {
  protected:
    void SetUp() override {
        // Each test depends on this load; nullopt means it gave no error.
        ASSERT_EQ(session_.Load(SheetSource::kConfiguration, Config(), kConfig), std::nullopt);
    }

    // The worked configuration with a second student, Beto, in row 5.
    static Text Config() {
        test::ConfigSpec config = test::WorkedConfigSpec();
        config.students[5] = {"5", "Beto"};
        return test::BuildConfig(config);
    }
    const Text& Grades(int row, Column column) const {
        return session_.Sheet().tblEstudiantes[row][column];
    }
    // The codes of the first situation, R P J of Alumno 01 then of Beto: "2-- ===".
    std::string FirstSituation() const {
        std::string codes;
        for (const int row : {0, 5}) {
            for (const Column column : kCriteria) {
                // Each row adds its R, P and J codes at position 0, then a space. The last space
                // is removed below.
                codes += Grades(row, column)[0];
            }
            codes += ' ';
        }
        codes.pop_back();
        return codes;
    }

    GradingSession session_;
};

TEST_F(GradingSessionTest, ALoadReplacesTheSheetWithNothingSelectedOrUnsaved) {
    EXPECT_TRUE(session_.IsListed());
    EXPECT_FALSE(session_.HasUnsavedGrades());
    const SessionState& state = session_.State();
    EXPECT_EQ(state.index.students, (std::vector<IndexEntry>{{"Alumno 01", 0}, {"Beto", 5}}));
    EXPECT_EQ(state.source, SheetSource::kConfiguration);
    EXPECT_EQ(state.version, "2");
    EXPECT_EQ(session_.GradesFile(), kConfig);
    // The report folder is the folder of the file loaded.
    EXPECT_EQ(session_.ReportFolder(), Root("notas"));
    // -1 means no entry is selected in that list.
    EXPECT_EQ(state.student, -1);
    EXPECT_EQ(state.situation, -1);
    EXPECT_EQ(session_.Selected(), std::nullopt);
    EXPECT_EQ(session_.History().ToUndo(), nullptr);
}

TEST_F(GradingSessionTest, AGradeIsAStepWithTheCodesBeforeAndAfter) {
    QSignalSpy changed(&session_, &GradingSession::GradesChanged);
    QSignalSpy unsaved(&session_, &GradingSession::UnsavedChanged);
    // A code equal to the stored one returns false, sends no GradesChanged and leaves nothing
    // unsaved.
    EXPECT_FALSE(session_.SetGrade({1, 0}, kColumnP, '-'));  // the code already stored
    EXPECT_FALSE(session_.HasUnsavedGrades());
    EXPECT_TRUE(session_.SetGrade({1, 0}, kColumnP, '2'));
    EXPECT_TRUE(session_.SetGrade({1, 0}, kColumnP, '='));
    EXPECT_EQ(Grades(5, kColumnP), "=xxxxxxxxxxxxxx");
    EXPECT_EQ(Grades(5, kColumnR), "-xxxxxxxxxxxxxx");
    // UnsavedGrades counts criteria that differ from the loaded sheet, not steps: '-' to '2' to
    // '=' is two steps but one criterion.
    EXPECT_EQ(session_.UnsavedGrades(), 1);  // one criterion differs from the loaded sheet
    ASSERT_EQ(changed.size(), 2);
    // The second signal carries the '2' to '=' step, as list positions, criterion, code before and
    // code after, and marks it as new.
    const auto step = changed[1][0].value<GradeStep>();
    EXPECT_EQ(step.changes, (std::vector<GradeChange>{{1, 0, kColumnP, '2', '='}}));
    EXPECT_EQ(changed[1][1].value<StepKind>(), StepKind::kNew);
    EXPECT_EQ(unsaved.size(), 1);  // unsaved from the first change on
}

TEST_F(GradingSessionTest, AGradeOutsideTheListsChangesNothing) {
    const SessionState before = session_.State();
    // Student 2, situation 1 and the -1 positions lie outside the lists, so each grade is refused.
    for (const auto& [student, situation] : {std::pair{2, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
        EXPECT_FALSE(session_.SetGrade({student, situation}, kColumnR, '1'));
    }
    EXPECT_EQ(session_.State(), before);
    EXPECT_FALSE(session_.HasUnsavedGrades());
}

TEST_F(GradingSessionTest, ASelectionSetsTheCurrentCellAndHidesTheAnswer) {
    session_.SelectStudent(1);
    session_.SelectSituation(0);
    session_.ShowAnswer();
    EXPECT_TRUE(session_.AnswerShown());
    EXPECT_EQ(session_.Sheet().intEstudiante, 5);
    // intSituacion holds 1 for the first situation, whose codes sit at position 0, while
    // intEstudiante holds the row itself, 5.
    EXPECT_EQ(session_.Sheet().intSituacion, 1);
    EXPECT_EQ(session_.Selected(), (AnswerAt{1, 0}));
    // An out-of-range selection is ignored: the student stays and the answer stays shown.
    session_.SelectStudent(2);  // no such entry
    EXPECT_EQ(session_.State().student, 1);
    EXPECT_TRUE(session_.AnswerShown());
    session_.SelectStudent(0);
    // A real change of student hides the answer.
    EXPECT_FALSE(session_.AnswerShown());
}

// A file that cannot be read leaves everything as it was: the sheet, the unsaved grades, the
// file the grades came from and the folder of the report.
TEST_F(GradingSessionTest, AFailedLoadChangesNothing) {
    session_.SetGrade({0, 0}, kColumnR, '3');
    const SessionState before = session_.State();
    QSignalSpy replaced(&session_, &GradingSession::SheetReplaced);
    // This content fails to load as a grades file. The test checks only that the failure leaves
    // everything as it was and sends no SheetReplaced.
    const std::optional<FileError> error = session_.Load(SheetSource::kGradesFile,
                                                         "\x04"
                                                         "0608",
                                                         Root("otra/x.zem"));
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(session_.State(), before);
    EXPECT_TRUE(session_.HasUnsavedGrades());
    EXPECT_EQ(session_.ReportFolder(), Root("notas"));
    EXPECT_EQ(replaced.size(), 0);
}

TEST_F(GradingSessionTest, AGradesFileLoadKeepsRowsItDoesNotNameAndEndsTheHistory) {
    session_.SetGrade({1, 0}, kColumnR, '3');
    ASSERT_EQ(
        session_.Load(SheetSource::kGradesFile, test::WorkedGradesFile(), Root("otra/curso.z--")),
        std::nullopt);
    // The grades file does not name row 5, so the '3' given to Beto before the load stays in the
    // sheet.
    EXPECT_EQ(Grades(5, kColumnR), "3xxxxxxxxxxxxxx");
    EXPECT_EQ(session_.Index(), test::WorkedGradesIndex());
    // A load leaves nothing unsaved, and the Undo below returning nullopt shows the history is
    // gone.
    EXPECT_FALSE(session_.HasUnsavedGrades());
    EXPECT_EQ(session_.ReportFolder(), Root("otra"));
    EXPECT_EQ(session_.Undo(), std::nullopt);
}

TEST_F(GradingSessionTest, ASaveWritesTheFileLeavesNothingUnsavedAndNotesTheFile) {
    QTemporaryDir folder;
    session_.SetGrade({0, 0}, kColumnR, '3');
    const QString path = folder.filePath(QStringLiteral("curso.z--"));
    ASSERT_EQ(session_.Save(path), std::nullopt);
    EXPECT_FALSE(session_.HasUnsavedGrades());
    EXPECT_EQ(session_.GradesFile(), path);
    EXPECT_EQ(session_.ReportFolder(), folder.path());
    EXPECT_TRUE(session_.IsOwnFile(path));
    // A place no file can be made: the error, and the grades still unsaved.
    session_.SetGrade({0, 0}, kColumnR, '2');
    // A path whose folders do not exist makes Save return an error, and the file noted stays the
    // earlier one.
    EXPECT_TRUE(session_.Save(folder.filePath(QStringLiteral("no/existe/curso.zem"))));
    EXPECT_TRUE(session_.HasUnsavedGrades());
    EXPECT_EQ(session_.GradesFile(), path);
}

TEST_F(GradingSessionTest, AResetEmptiesTheListsKeepsTheSheetAndEndsTheHistory) {
    session_.SetGrade({0, 0}, kColumnR, '3');
    const GradeSheet sheet = session_.Sheet();
    session_.Discard();
    EXPECT_FALSE(session_.IsListed());
    EXPECT_FALSE(session_.HasUnsavedGrades());
    EXPECT_EQ(session_.Sheet(), sheet);
    // With the lists emptied no answer can be addressed, so the grade is refused.
    EXPECT_FALSE(session_.SetGrade({0, 0}, kColumnR, '1'));
    EXPECT_EQ(session_.Undo(), std::nullopt);
}

TEST_F(GradingSessionTest, ARestoreBringsBackTheStateItsSavedGradesAndItsHistory) {
    QSignalSpy replaced(&session_, &GradingSession::SheetReplaced);
    SessionState state = test::WorkedSessionState();
    GradeSheet saved = state.sheet;
    // The saved sheet differs from the restored one in row 1's R at position 0, so one grade
    // counts as unsaved.
    saved.tblEstudiantes[1][kColumnR] = "-1xxxxxxxxxxxxx";  // the restored state holds a 3
    const GradeHistory history({{{{0, 0, kColumnR, '-', '3'}}}}, 1);
    session_.Restore(state, saved, history);
    EXPECT_EQ(session_.State(), state);
    EXPECT_EQ(session_.UnsavedGrades(), 1);
    EXPECT_EQ(replaced.size(), 1);
    const std::optional<GradeStep> undone = session_.Undo();
    ASSERT_TRUE(undone.has_value());
    // The undo puts the saved code back in row 1, so the sheet matches the saved one and nothing
    // is unsaved.
    EXPECT_EQ(session_.Sheet().tblEstudiantes[1][kColumnR], "-1xxxxxxxxxxxxx");
    EXPECT_FALSE(session_.HasUnsavedGrades());
}

// The history on the session alone: what each action leaves on the sheet, and what is unsaved.
struct Action {
    enum Kind { kGrade, kNoResponse, kUndo, kRedo, kSave } kind;
    int student = 0;
    Column column = kColumnR;
    char code = '-';
};
Action Grade(int student, Column column, char code) {
    return {Action::kGrade, student, column, code};
}
// The student's three criteria are set to '=' together, in one call.
Action NoResponse(int student) {
    return {Action::kNoResponse, student};
}
constexpr Action kUndo{Action::kUndo};
constexpr Action kRedo{Action::kRedo};
constexpr Action kSave{Action::kSave};

struct HistoryCase {
    const char* name;
    std::vector<std::pair<Action, std::pair<const char*, int>>> steps;  // the action, then the
                                                                        // first situation's codes
                                                                        // and the unsaved grades
};

// Each step pairs an action with the first situation's codes and the unsaved count expected after
// it.
TEST_F(GradingSessionTest, EachActionLeavesTheSheetAndTheUnsavedGradesAsTheHistorySays) {
    const std::vector<HistoryCase> cases = {
        {"a grade undone and redone",
         {{Grade(0, kColumnR, '2'), {"2-- ---", 1}},
          {kUndo, {"--- ---", 0}},
          {kRedo, {"2-- ---", 1}}}},
        {"no response is one step of three codes",
         {{NoResponse(1), {"--- ===", 3}}, {kUndo, {"--- ---", 0}}, {kRedo, {"--- ===", 3}}}},
        {"a new change after an undo drops the step undone",
         {{Grade(0, kColumnR, '2'), {"2-- ---", 1}},
          {Grade(0, kColumnP, '1'), {"21- ---", 2}},
          {kUndo, {"2-- ---", 1}},
          {Grade(0, kColumnJ, '3'), {"2-3 ---", 2}},
          {kRedo, {"2-3 ---", 2}},
          {kUndo, {"2-- ---", 1}},
          {kUndo, {"--- ---", 0}}}},
        {"undo across a save",
         {{Grade(0, kColumnR, '2'), {"2-- ---", 1}},
          {kSave, {"2-- ---", 0}},
          {kUndo, {"--- ---", 1}},
          {kRedo, {"2-- ---", 0}}}},
        {"undo back to the point last saved",
         {{Grade(0, kColumnR, '2'), {"2-- ---", 1}},
          {kSave, {"2-- ---", 0}},
          {Grade(1, kColumnP, '0'), {"2-- -0-", 1}},
          {kUndo, {"2-- ---", 0}},
          {Grade(1, kColumnJ, '3'), {"2-- --3", 1}}}},
        {"a code clicked back by hand is two steps and nothing unsaved",
         {{Grade(0, kColumnR, '2'), {"2-- ---", 1}},
          {Grade(0, kColumnR, '-'), {"--- ---", 0}},
          {kUndo, {"2-- ---", 1}}}},
        {"nothing to undo or redo", {{kUndo, {"--- ---", 0}}, {kRedo, {"--- ---", 0}}}},
    };
    QTemporaryDir folder;
    for (const HistoryCase& c : cases) {
        // Each case loads afresh, so it starts with an empty history and nothing unsaved.
        ASSERT_EQ(session_.Load(SheetSource::kConfiguration, Config(), kConfig), std::nullopt);
        int index = 0;
        for (const auto& [action, expected] : c.steps) {
            switch (action.kind) {
                case Action::kGrade:
                    session_.SetGrade({action.student, 0}, action.column, action.code);
                    break;
                case Action::kNoResponse:
                    // Three codes in one SetGrades call make one step, so one undo takes back all
                    // three and the count goes 3 to 0.
                    session_.SetGrades({action.student, 0},
                                       {{kColumnR, '='}, {kColumnP, '='}, {kColumnJ, '='}});
                    break;
                case Action::kUndo:
                    session_.Undo();
                    break;
                case Action::kRedo:
                    session_.Redo();
                    break;
                case Action::kSave:
                    // A save makes its sheet the point counted from, so an undo after it counts as
                    // one unsaved grade and a redo brings the count back to 0.
                    ASSERT_EQ(session_.Save(folder.filePath(QStringLiteral("h.z--"))),
                              std::nullopt);
                    break;
            }
            EXPECT_EQ(FirstSituation(), expected.first) << c.name << ", action " << index;
            EXPECT_EQ(session_.UnsavedGrades(), expected.second) << c.name << ", action " << index;
            EXPECT_EQ(session_.HasUnsavedGrades(), expected.second > 0) << c.name;
            ++index;
        }
    }
}

// An undo or a redo shows the answer it changed: both entries selected and the criteria shown.
TEST_F(GradingSessionTest, AnUndoShowsTheAnswerItChanged) {
    session_.SetGrade({1, 0}, kColumnJ, '2');
    session_.SelectStudent(0);
    QSignalSpy selected(&session_, &GradingSession::SelectionChanged);
    // The undo selects the student and situation it changed, though student 0 is selected, shows
    // the answer, and sends SelectionChanged once.
    const std::optional<GradeStep> undone = session_.Undo();
    ASSERT_TRUE(undone.has_value());
    EXPECT_EQ(undone->changes, (std::vector<GradeChange>{{1, 0, kColumnJ, '2', '-'}}));
    EXPECT_EQ(session_.Selected(), (AnswerAt{1, 0}));
    EXPECT_TRUE(session_.AnswerShown());
    EXPECT_EQ(selected.size(), 1);
}

}  // namespace
}  // namespace zem
