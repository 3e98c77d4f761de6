/*
 * Checks the verify command: a complete sheet brings one confirmation box and leaves the window as
 * it was, while a conflict selects the offending cell silently.
 */
#include "gui/WindowTest.h"

namespace zem::test {
namespace {

class VerifyTest : public WindowTest {};

TEST_F(VerifyTest, ACompleteSheetIsConfirmedAndNothingMoves) {
    StartWithConfiguration();
    // Grading the one cell completes the worked sheet, so verify shows only its confirmation,
    // answered by the queued OK.
    GradeCell(3, 0, 1);
    const WindowState before = State();
    Answer(IDOK);
    Click("cmdVerifica");
    EXPECT_EQ(State(), before);
    ASSERT_EQ(doubles_.boxes.shown.size(), 2u);
    EXPECT_EQ(doubles_.boxes.shown[1].text, QStringLiteral("Vorgicación completa!"));
    EXPECT_EQ(doubles_.boxes.shown[1].title, QStringLiteral("Atención !"));
    EXPECT_EQ(doubles_.boxes.shown[1].style, 48);
}

TEST_F(VerifyTest, AProblemMovesBothListsAndShowsNoMessage) {
    // Adds a second student and changes situation 2, so that Beto's grades can conflict across
    // situations.
    ConfigSpec config = WorkedConfigSpec();
    config.students[1] = {"1", "Beto"};
    config.situations[2] = {"2", "+", "3", "c", "C"};
    StartWithConfiguration(BuildConfig(config));
    GradeCell(1, 1, 1);
    Pick("cmbSituaciones", 1);
    GradeCell(2, 2, 2);
    Pick("cmbEstudiantes", 1);
    GradeCell(5, 5, 5);  // Beto: "=" at situation 2, "-" at situation 0
    Pick("cmbSituaciones", 0);
    GradeCell(5, 5, 4);
    // No answer is queued: a problem shows no box, and a box here would find no answer.
    Click("cmdVerifica");
    EXPECT_TRUE(BoxTexts().isEmpty());
    const WindowState state = State();
    EXPECT_EQ(state.student, 1);
    EXPECT_EQ(state.situation, 0);
    EXPECT_EQ(state.red, (QStringList{"optR(5)", "optP(5)", "optJ(4)"}));
    EXPECT_FALSE(state.frames_visible);

    // Grading J with option 5 clears the conflict, so the queued OK answers the confirmation.
    Grade("optJ", 5);  // "=" everywhere for Beto now: complete and consistent
    Answer(IDOK);
    Click("cmdVerifica");
    EXPECT_EQ(BoxTexts(), QStringList{"Vorgicación completa!"});
}

}  // namespace
}  // namespace zem::test
