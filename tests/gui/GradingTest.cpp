/*
 * Tests grading through the window on a configuration with two listed students and two included
 * situations. Picking a student or a situation hides the criterion frames until "Ver" shows the
 * current cell, and a click on an option stores its code only at the current situation's position
 * in the current student's R, P or J text. "Ver" shows the stored codes without changing them. A
 * cell loaded with codes the options cannot show is shown with its frames disabled and stays as
 * stored. Grades reads the session's sheet, so checks see stored text rather than what the window
 * shows.
 */
#include "gui/WindowTest.h"

namespace zem::test {
namespace {

// Students Ana (row 7) and Beto (row 2); situations numbered 0 ("1/a [E]") and 4 ("5/e [C]")
// included, the others excluded.
Text TwoStudentsTwoSituations() {
    // Index 0 names row 7 and index 2 names row 2, so the sheet is addressed by row: Grades(7,
    // ...) is Ana's and picking Beto sets intEstudiante to 2.
    ConfigSpec config = WorkedConfigSpec();
    config.students[0] = {"7", "Ana"};
    config.students[7] = {"0", "\xFF"};
    config.students[2] = {"2", "Beto"};
    // The "+" marks the situation numbered 4 as included, listed as "5/e [C]"; picking it sets
    // intSituacion to 5.
    config.situations[4] = {"4", "+", "5", "e", "C"};
    return BuildConfig(config);
}

class GradingTest : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        StartWithConfiguration(TwoStudentsTwoSituations());
    }
    const Text& Grades(int row, Column column) {
        return session_->Sheet().tblEstudiantes[row][column];
    }
    QStringList Red() { return State().red; }
};

TEST_F(GradingTest, APickHidesTheFramesAndVerShowsTheCell) {
    Click("cmdVer");
    EXPECT_TRUE(FramesShown());
    EXPECT_FALSE(Button("cmdVer")->isEnabled());

    Pick("cmbSituaciones", 1);
    EXPECT_FALSE(FramesShown());
    EXPECT_TRUE(Button("cmdVer")->isEnabled());
    EXPECT_EQ(session_->Sheet().intSituacion, 5);

    Click("cmdVer");
    Pick("cmbEstudiantes", 1);
    EXPECT_FALSE(FramesShown());
    EXPECT_TRUE(Button("cmdVer")->isEnabled());
    EXPECT_EQ(session_->Sheet().intEstudiante, 2);

    // Re-picking the current entry still hides the frames, as any pick does.
    Pick("cmbEstudiantes", 1);  // the entry already current: a pick all the same
    EXPECT_FALSE(FramesShown());
}

TEST_F(GradingTest, AClickStoresItsCodeInTheCurrentCellOnly) {
    Pick("cmbSituaciones", 1);  // situation number 4: position 5
    Click("cmdVer");
    const WindowState before = State();
    Grade("optP", 2);
    // Situation number 4 is the fifth character of each 15-character text, so only that character
    // of P changes, from "-" to "2".
    EXPECT_EQ(Grades(7, kColumnP), "-xxx2xxxxxxxxxx");
    EXPECT_EQ(Grades(7, kColumnR), "-xxx-xxxxxxxxxx");
    EXPECT_EQ(Grades(7, kColumnJ), "-xxx-xxxxxxxxxx");
    EXPECT_EQ(Grades(2, kColumnP), "-xxx-xxxxxxxxxx");
    EXPECT_EQ(Red(), (QStringList{"optR(4)", "optP(2)", "optJ(4)"}));
    EXPECT_EQ(session_->Sheet().intEstudiante, before.sheet.intEstudiante);
    EXPECT_EQ(session_->Sheet().intSituacion, before.sheet.intSituacion);
    EXPECT_TRUE(session_->HasUnsavedGrades());

    Grade("optR", 5);  // "NR"
    Grade("optJ", 3);
    Grade("optJ", 4);  // "Sin vorg."
    // Option 5 stores "="; option 4 stores "-", so J's 3 is cleared back to "-".
    EXPECT_EQ(Grades(7, kColumnR), "-xxx=xxxxxxxxxx");
    EXPECT_EQ(Grades(7, kColumnJ), "-xxx-xxxxxxxxxx");
}

TEST_F(GradingTest, VerShowsTheStoredCodesWithoutChangingThem) {
    Click("cmdVer");
    Grade("optR", 5);
    Grade("optP", 1);
    Pick("cmbEstudiantes", 1);
    Click("cmdVer");
    EXPECT_EQ(State().checked, (QList<int>{4, 4, 4}));
    const GradeSheet stored = session_->Sheet();

    Pick("cmbEstudiantes", 0);
    // A pick does not refresh the option groups; only "Ver" loads the new cell into them.
    EXPECT_EQ(State().checked, (QList<int>{4, 4, 4}));  // the groups still hold Beto's cell
    Click("cmdVer");
    const WindowState shown = State();
    EXPECT_EQ(shown.checked, (QList<int>{5, 1, 4}));
    EXPECT_EQ(shown.red, (QStringList{"optR(5)", "optP(1)", "optJ(4)"}));
    EXPECT_EQ(shown.frames_enabled, (QList<bool>{true, true, true}));
    EXPECT_EQ(shown.sheet.tblEstudiantes, stored.tblEstudiantes);
}

TEST_F(GradingTest, AnExcludedOrUnknownCodeIsShownDisabledAndStaysStored) {
    Click("cmdVer");
    // A non-default option is checked first, so the later checks show that the odd cell replaces
    // it rather than keeping it.
    Grade("optR", 3);  // an option other than "Sin vorg." selected before the odd cell shows
    // Ana's situation 4 with an excluded mark in R and an unknown code in P.
    const Text odd = Field("0608") + Field("A-1") + Field("22/04/07") + Field("Docente 7") +
                     Field("17") + Field("1") + "\x01" + Field(" 7") + Field("Ana") +
                     Field("3xxxxxxxxxxxxxx") + Field("-xxx?xxxxxxxxxx") +
                     Field("-xxx-xxxxxxxxxx") + Field(" 2") + Field("1/a [E]") + Field(" 0") +
                     Field("5/e [C]") + Field(" 4");
    doubles_.dialogs.choices.push_back(WriteFile(QStringLiteral("odd.zem"), odd));
    // IDNO declines saving the grade just made before the recovery loads the file.
    Answer(IDNO);  // "Graba ?"
    Click("cmdRecuperar");
    Pick("cmbSituaciones", 1);
    Click("cmdVer");
    const WindowState state = State();
    EXPECT_EQ(state.checked, (QList<int>{4, 4, 4}));
    // R and P hold codes no option shows, so their frames are disabled with option 4 checked and
    // not red; J's "-" shows normally.
    EXPECT_EQ(state.frames_enabled, (QList<bool>{false, false, true}));
    EXPECT_EQ(state.red, QStringList{"optJ(4)"});
    EXPECT_EQ(Grades(7, kColumnR), "3xxxxxxxxxxxxxx");
    EXPECT_EQ(Grades(7, kColumnP), "-xxx?xxxxxxxxxx");
    EXPECT_FALSE(Option("optR", 0)->isEnabled());  // a disabled frame takes no clicks
    Grade("optR", 0);
    EXPECT_EQ(Grades(7, kColumnR), "3xxxxxxxxxxxxxx");
}

}  // namespace
}  // namespace zem::test
