#include <gtest/gtest.h>

#include "support/QtPrinters.h"

#include <QDir>
#include <QSignalSpy>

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
    EXPECT_EQ(session_.ReportFolder(), Root("notas"));
    EXPECT_EQ(state.student, -1);
    EXPECT_EQ(state.situation, -1);
}

TEST_F(GradingSessionTest, AGradeCountsAsUnsavedOnlyWhenItChangesTheCode) {
    QSignalSpy changed(&session_, &GradingSession::GradeChanged);
    QSignalSpy unsaved(&session_, &GradingSession::UnsavedChanged);
    EXPECT_FALSE(session_.SetGrade(1, 0, kColumnP, '-'));  // the code already stored
    EXPECT_FALSE(session_.HasUnsavedGrades());
    EXPECT_TRUE(session_.SetGrade(1, 0, kColumnP, '2'));
    EXPECT_TRUE(session_.SetGrade(1, 0, kColumnP, '='));
    EXPECT_EQ(Grades(5, kColumnP), "=xxxxxxxxxxxxxx");
    EXPECT_EQ(Grades(5, kColumnR), "-xxxxxxxxxxxxxx");
    EXPECT_EQ(session_.UnsavedGrades(), 2);
    ASSERT_EQ(changed.size(), 2);
    EXPECT_EQ(changed[1][0].toInt(), 1);
    EXPECT_EQ(changed[1][1].toInt(), 0);
    EXPECT_EQ(changed[1][2].value<Column>(), kColumnP);
    EXPECT_EQ(changed[1][3].value<char>(), '2');  // the code it held before
    EXPECT_EQ(unsaved.size(), 1);                 // unsaved from the first change on
}

TEST_F(GradingSessionTest, AGradeOutsideTheListsChangesNothing) {
    const SessionState before = session_.State();
    for (const auto& [student, situation] : {std::pair{2, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
        EXPECT_FALSE(session_.SetGrade(student, situation, kColumnR, '1'));
    }
    EXPECT_EQ(session_.State(), before);
    EXPECT_FALSE(session_.HasUnsavedGrades());
}

TEST_F(GradingSessionTest, ASelectionSetsTheCurrentCell) {
    session_.SelectStudent(1);
    session_.SelectSituation(0);
    EXPECT_EQ(session_.Sheet().intEstudiante, 5);
    EXPECT_EQ(session_.Sheet().intSituacion, 1);
    session_.SelectStudent(2);  // no such entry
    EXPECT_EQ(session_.State().student, 1);
}

// A file that cannot be read leaves everything as it was: the sheet, the unsaved grades, the
// file the grades came from and the folder of the report.
TEST_F(GradingSessionTest, AFailedLoadChangesNothing) {
    session_.SetGrade(0, 0, kColumnR, '3');
    const SessionState before = session_.State();
    QSignalSpy replaced(&session_, &GradingSession::SheetReplaced);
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

TEST_F(GradingSessionTest, AGradesFileLoadKeepsRowsItDoesNotName) {
    session_.SetGrade(1, 0, kColumnR, '3');
    ASSERT_EQ(
        session_.Load(SheetSource::kGradesFile, test::WorkedGradesFile(), Root("otra/curso.z--")),
        std::nullopt);
    EXPECT_EQ(Grades(5, kColumnR), "3xxxxxxxxxxxxxx");
    EXPECT_EQ(session_.Index(), test::WorkedGradesIndex());
    EXPECT_FALSE(session_.HasUnsavedGrades());
    EXPECT_EQ(session_.ReportFolder(), Root("otra"));
}

TEST_F(GradingSessionTest, ASaveLeavesNothingUnsavedAndNotesTheFile) {
    session_.SetGrade(0, 0, kColumnR, '3');
    session_.MarkSaved(Root("guardadas/curso.z--"));
    EXPECT_FALSE(session_.HasUnsavedGrades());
    EXPECT_EQ(session_.GradesFile(), Root("guardadas/curso.z--"));
    EXPECT_EQ(session_.ReportFolder(), Root("guardadas"));
}

TEST_F(GradingSessionTest, AResetEmptiesTheListsAndKeepsTheSheet) {
    session_.SetGrade(0, 0, kColumnR, '3');
    const GradeSheet sheet = session_.Sheet();
    session_.Discard();
    EXPECT_FALSE(session_.IsListed());
    EXPECT_FALSE(session_.HasUnsavedGrades());
    EXPECT_EQ(session_.Sheet(), sheet);
    EXPECT_FALSE(session_.SetGrade(0, 0, kColumnR, '1'));
}

TEST_F(GradingSessionTest, ARestoreBringsBackTheStateWithItsGradesUnsaved) {
    QSignalSpy replaced(&session_, &GradingSession::SheetReplaced);
    session_.Restore(test::WorkedSessionState(), 5);
    EXPECT_EQ(session_.State(), test::WorkedSessionState());
    EXPECT_EQ(session_.UnsavedGrades(), 5);
    EXPECT_EQ(replaced.size(), 1);
}

}  // namespace
}  // namespace zem
