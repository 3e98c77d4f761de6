#include "gui/WindowTest.h"

namespace zem::test {
namespace {

// "finaliza" and the window's close button: no path ends the program with unsaved grades
// unless the grader says so.
class EndingTest : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        StartWithConfiguration();
    }
    void Finish(int answer) {
        Answer(answer);
        Click("cmdFin");
    }
    void CloseButton() { window_->close(); }
    bool Ended() const { return !window_->isVisible(); }
    const scripted::ShownBox& LastBox() const { return doubles_.boxes.shown.back(); }
};

TEST_F(EndingTest, FinishCancelChangesNothing) {
    GradeCell(1, 2, 3);
    const WindowState before = State();
    Finish(IDCANCEL);
    EXPECT_FALSE(Ended());
    EXPECT_EQ(State(), before);
    EXPECT_EQ(LastBox().text, QStringLiteral("Graba ?"));
    EXPECT_EQ(LastBox().title, QStringLiteral("Atención!"));
    EXPECT_EQ(LastBox().style, 35);
}

TEST_F(EndingTest, FinishNoEndsWithoutWriting) {
    GradeCell(1, 2, 3);
    Finish(IDNO);
    EXPECT_TRUE(Ended());
    EXPECT_EQ(Files(), QStringList{"exam.cfg"});
}

TEST_F(EndingTest, FinishYesSavesThenEnds) {
    GradeCell(1, 2, 3);
    Choose(PathOf(QStringLiteral("curso")));
    Finish(IDYES);
    EXPECT_TRUE(Ended());
    EXPECT_EQ(Files(), (QStringList{"curso.zem", "exam.cfg"}));
}

TEST_F(EndingTest, FinishYesEndsOnlyWhenTheFileWasWritten) {
    Click("cmdVer");
    Grade("optR", 1);
    const WindowState before = State();

    Answer(IDYES);  // "Graba ?"
    Answer(IDNO);   // " Graba igualmente ? "
    Click("cmdFin");
    EXPECT_FALSE(Ended());

    Answer(IDYES);
    Answer(IDYES);
    Choose(QString());  // the save dialog cancelled
    Click("cmdFin");
    EXPECT_FALSE(Ended());

    Answer(IDYES);
    Answer(IDYES);
    Choose(QStringLiteral("/proc/curso"));  // the write fails
    Answer(IDOK);
    Click("cmdFin");
    EXPECT_FALSE(Ended());
    EXPECT_EQ(State().sheet, before.sheet);
    EXPECT_TRUE(session_->HasUnsavedGrades());
    EXPECT_EQ(Files(), QStringList{"exam.cfg"});
}

TEST_F(EndingTest, CloseButtonWithNothingUnsavedEndsAtOnce) {
    CloseButton();
    EXPECT_TRUE(Ended());
    EXPECT_TRUE(BoxTexts().isEmpty());
}

TEST_F(EndingTest, CloseButtonWithUnsavedGradesAsksAsFinishDoes) {
    GradeCell(1, 2, 3);
    Answer(IDCANCEL);
    CloseButton();
    EXPECT_FALSE(Ended());
    EXPECT_EQ(LastBox().text, QStringLiteral("Graba ?"));
    EXPECT_EQ(LastBox().style, 35);

    Answer(IDYES);
    Choose(QString());  // the save dialog cancelled
    CloseButton();
    EXPECT_FALSE(Ended());

    Answer(IDYES);
    Choose(PathOf(QStringLiteral("curso")));
    CloseButton();
    EXPECT_TRUE(Ended());
    EXPECT_EQ(Files(), (QStringList{"curso.zem", "exam.cfg"}));
}

TEST_F(EndingTest, CloseButtonAnsweredNoEndsWithoutWriting) {
    GradeCell(1, 2, 3);
    Answer(IDNO);
    CloseButton();
    EXPECT_TRUE(Ended());
    EXPECT_EQ(Files(), QStringList{"exam.cfg"});
}

// With nothing unsaved nothing can be lost: "finaliza" answered Yes ends the program whatever
// becomes of the save it offers.
TEST_F(EndingTest, FinishYesWithNothingUnsavedEndsWhateverBecomesOfTheSave) {
    struct Case {
        const char* name;
        std::vector<int> answers;  // after "Graba ?" answered Yes
        QString chosen;            // in the save dialog; none: no dialog
        bool dialog;
    };
    const std::vector<Case> cases = {
        {"the save declined", {IDNO}, {}, false},
        {"the dialog cancelled", {IDYES}, QString(), true},
        {"the save failed", {IDYES, IDOK}, QStringLiteral("/proc/curso"), true},
    };
    for (const Case& c : cases) {
        Restart();
        StartWithConfiguration();  // incomplete, nothing unsaved
        Answer(IDYES);
        for (const int answer : c.answers) {
            Answer(answer);
        }
        if (c.dialog) {
            Choose(c.chosen);
        }
        Click("cmdFin");
        EXPECT_TRUE(Ended()) << c.name;
        EXPECT_EQ(Files(), QStringList{"exam.cfg"}) << c.name;
    }
}

TEST_F(EndingTest, AGradeClickedBackToWhatWasSavedStillCountsAsSaved) {
    GradeCell(1, 2, 3);
    Choose(PathOf(QStringLiteral("curso")));
    Click("cmdGrabar");
    Grade("optR", 1);  // the code already stored
    CloseButton();
    EXPECT_TRUE(Ended());
}

// With no student listed there is nothing to save: "finaliza" answered Yes ends at once, and no
// grades file without a student (one the program would refuse to read) is ever written.
TEST_F(EndingTest, FinishYesAfterAResetEndsWithoutADialogOrAFile) {
    GradeCell(1, 2, 3);
    Answer(IDOK);
    Click("cmdReset");
    Finish(IDYES);
    EXPECT_TRUE(Ended());
    EXPECT_EQ(doubles_.dialogs.shown.size(), 1u);  // the configuration's, at start-up
    EXPECT_EQ(Files(), QStringList{"exam.cfg"});
}

using NothingLoadedTest = WindowTest;

TEST_F(NothingLoadedTest, FinishYesEndsWithoutADialogOrAFile) {
    Start(IDCANCEL);
    Answer(IDYES);
    Click("cmdFin");
    EXPECT_FALSE(window_->isVisible());
    EXPECT_TRUE(doubles_.dialogs.shown.empty());
    EXPECT_TRUE(Files().isEmpty());
}

}  // namespace
}  // namespace zem::test
