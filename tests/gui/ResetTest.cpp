/*
 * Tests cmdReset. After a warning it clears the header labels and both lists and returns the
 * commands to the start set. The sheet and the option states stay as they were. Cancelling the
 * warning leaves the snapshot unchanged.
 */
#include "gui/WindowTest.h"

namespace zem::test {
namespace {

// The commands enabled with nothing loaded, compared whole and in order.
const QStringList kStartCommands = {"cmdConfig", "cmdRecuperar", "cmdReset", "cmdFin"};
// Each label keeps its prefix with an empty value.
const QStringList kClearedLabels = {
    "ZEM: ", "Fecha: ", "Corrector: ", "Id. Corr.: ", "Corr. 1/2: "};

using ResetTest = WindowTest;

TEST_F(ResetTest, CancelChangesNothing) {
    StartWithConfiguration();
    Click("cmdVer");
    Grade("optJ", 1);
    const WindowState before = State();
    doubles_.boxes.answers.push_back(IDCANCEL);
    Click("cmdReset");
    EXPECT_EQ(State(), before);
    const scripted::ShownBox& box = doubles_.boxes.shown.back();
    EXPECT_EQ(box.text, QStringLiteral("Perderá todos los valores que no haya grabado!"));
    EXPECT_EQ(box.title, QStringLiteral("Atención!"));
    EXPECT_EQ(box.style, 49);
}

TEST_F(ResetTest, OkClearsLabelsAndListsAndKeepsTheSheet) {
    StartWithConfiguration();
    Click("cmdVer");
    Grade("optJ", 1);
    const WindowState before = State();
    doubles_.boxes.answers.push_back(IDOK);
    Click("cmdReset");
    const WindowState after = State();
    EXPECT_EQ(after.caption, before.caption);
    EXPECT_EQ(after.labels, kClearedLabels);
    EXPECT_TRUE(after.students.isEmpty());
    EXPECT_TRUE(after.situations.isEmpty());
    EXPECT_EQ(after.enabled, kStartCommands);
    EXPECT_FALSE(after.frames_visible);
    EXPECT_EQ(after.frames_enabled, before.frames_enabled);
    EXPECT_EQ(after.checked, before.checked);
    EXPECT_EQ(after.red, before.red);
    // The sheet keeps its grades even though the lists are cleared.
    EXPECT_EQ(after.sheet, before.sheet);
}

TEST_F(ResetTest, AfterOkTheCloseButtonDoesNotAskAgain) {
    StartWithConfiguration();
    GradeCell(1, 2, 3);
    Answer(IDOK);
    Click("cmdReset");
    // After the reset, closing shows no further box about the unsaved grades.
    window_->close();
    EXPECT_FALSE(window_->isVisible());
    EXPECT_EQ(doubles_.boxes.shown.size(), 2u);  // the start-up question and the reset warning
}

TEST_F(ResetTest, OkInTheStartStateChangesOnlyTwoLabels) {
    // IDCANCEL leaves the start state, with nothing loaded.
    Start(IDCANCEL);
    doubles_.boxes.answers.push_back(IDOK);
    Click("cmdReset");
    EXPECT_EQ(State().labels, kClearedLabels);
    EXPECT_EQ(Enabled(), kStartCommands);
}

}  // namespace
}  // namespace zem::test
