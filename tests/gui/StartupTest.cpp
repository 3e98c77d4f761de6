/*
 * Drives the grading window through start-up with scripted answers to its first question, and
 * checks what each answer leads to. Each test queues the answer (and, after Yes or No, the file
 * dialog's choice) through the fixture before Form_Load runs. It then reads the recorded message
 * boxes and dialogs and the window's State. ExpectStartState holds the window as it is with
 * nothing loaded: designed labels, empty lists, four commands enabled, and hidden, disabled
 * frames. Cancel, Enter, and a cancelled dialog after Yes or No must each leave that state; a
 * chosen configuration fills the window.
 */
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "gui/WindowTest.h"

namespace zem::test {
namespace {

// The header labels as designed, before a configuration fills them, in the order the fixture reads
// the header labels.
const QStringList kDesignedLabels = {
    "ZEM: ", "Fecha: ", "Corrector: ", "Id Corrector: ", "Corrector 1/2: "};
// The commands a grader can reach before any sheet exists. They are in the fixture's command
// order, because Enabled lists names in that order and the comparison is order-sensitive.
const QStringList kStartCommands = {"cmdConfig", "cmdRecuperar", "cmdReset", "cmdFin"};
// Every list and command, in the fixture's order: all of them are enabled once a configuration is
// loaded.
const QStringList kAllCommands = {"cmbEstudiantes", "cmbSituaciones", "cmdVer",       "cmdConfig",
                                  "cmdGrabar",      "cmdVerifica",    "cmdRecuperar", "cmdImprimir",
                                  "cmdReset",       "cmdFin"};

class StartupTest : public WindowTest {
  protected:
    // With nothing loaded, option 4 of each of the three groups is still the selected one, while
    // every frame stays hidden and disabled.
    void ExpectStartState() {
        const WindowState state = State();
        EXPECT_EQ(state.caption, QStringLiteral("Vorgicaciones del ZEM - v0608"));
        EXPECT_EQ(state.labels, kDesignedLabels);
        EXPECT_TRUE(state.students.isEmpty());
        EXPECT_TRUE(state.situations.isEmpty());
        EXPECT_EQ(state.enabled, kStartCommands);
        EXPECT_FALSE(state.frames_visible);
        EXPECT_EQ(state.frames_enabled, (QList<bool>{false, false, false}));
        EXPECT_EQ(state.checked, (QList<int>{4, 4, 4}));
    }
};

TEST_F(StartupTest, QuestionComesBeforeTheWindowAndCancelShowsTheStartState) {
    // Cancel queues no file dialog choice, and the test then checks that no dialog was shown at
    // all.
    Start(IDCANCEL);
    ASSERT_EQ(doubles_.boxes.shown.size(), 1u);
    const scripted::ShownBox& question = doubles_.boxes.shown[0];
    EXPECT_EQ(question.text,
              QStringLiteral("Ha guardado ya en disco alguna vorgicación para este ZEM ? "));
    EXPECT_EQ(question.title, QStringLiteral("Atención!"));
    EXPECT_EQ(question.style, 547);
    // The question comes from Form_Load before show(), so no visible window lies under it.
    EXPECT_FALSE(question.over_visible_window);
    EXPECT_TRUE(doubles_.dialogs.shown.empty());
    ExpectStartState();
}

TEST_F(StartupTest, EnterAnswersWithTheDefaultCancel) {
    // Enter takes the box's default button, which acts as Cancel. No file dialog follows, so no
    // choice is queued; TearDown would report one that was left unused.
    Answer(scripted::kPressEnter);
    window_->Form_Load();
    window_->show();
    EXPECT_TRUE(doubles_.dialogs.shown.empty());
    ExpectStartState();
}

TEST_F(StartupTest, NoOpensTheConfigurationDialogAndItsCancelKeepsTheStartState) {
    Start(IDNO);
    ASSERT_EQ(doubles_.dialogs.shown.size(), 1u);
    const scripted::ShownDialog& dialog = doubles_.dialogs.shown[0];
    EXPECT_EQ(dialog.mode, FileDialogMode::kOpen);
    EXPECT_EQ(dialog.settings.DialogTitle, QStringLiteral("Configuración del ZEM"));
    EXPECT_EQ(dialog.settings.Filter, QStringLiteral("Config. del ZEM (*.cfg) | *.cfg"));
    EXPECT_EQ(dialog.settings.FilterIndex, 1);
    EXPECT_EQ(dialog.settings.DefaultExt, QStringLiteral("CFG"));
    // The dialog's flags are pinned as the exact number the window passes.
    EXPECT_EQ(dialog.settings.Flags, 2103300);
    // Before any file, among the grader's documents (the home folder where there are none),
    // never in the program's working folder.
    EXPECT_TRUE(dialog.settings.FileName.isEmpty());
    // Where the documents folder exists, it is the expected start; otherwise the home folder is.
    // Either way it must differ from the working folder, which the next check makes explicit.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    EXPECT_EQ(dialog.settings.InitDir, QFileInfo(documents).isDir() ? documents : QDir::homePath());
    EXPECT_NE(dialog.settings.InitDir, QDir::currentPath());
    // Only the start-up question was shown: a cancelled dialog raises no error box.
    EXPECT_EQ(doubles_.boxes.shown.size(), 1u);
    ExpectStartState();
}

TEST_F(StartupTest, YesOpensTheGradesFileDialogAndItsCancelKeepsTheStartState) {
    // Yes asks for a grades file rather than a configuration; its filter names both the .zem and
    // the .z-- extensions.
    Start(IDYES);
    ASSERT_EQ(doubles_.dialogs.shown.size(), 1u);
    const scripted::ShownDialog& dialog = doubles_.dialogs.shown[0];
    EXPECT_EQ(dialog.mode, FileDialogMode::kOpen);
    EXPECT_EQ(dialog.settings.DialogTitle, QStringLiteral("Vorgicación del ZEM"));
    EXPECT_EQ(dialog.settings.Filter,
              QStringLiteral("Vorg. del ZEM (*.zem, *.z--) | *.zem; *.z--"));
    EXPECT_EQ(dialog.settings.FilterIndex, 1);
    EXPECT_EQ(dialog.settings.DefaultExt, QStringLiteral("ZEM"));
    EXPECT_EQ(dialog.settings.Flags, 0x201804);
    ExpectStartState();
}

TEST_F(StartupTest, NoThenAConfigurationLoadsItAndShowsTheFirstCell) {
    // Writes the worked configuration from the fixtures as exam.cfg and picks it. The caption,
    // labels and list entries below follow from that file.
    StartWithConfiguration();
    const WindowState state = State();
    EXPECT_EQ(state.caption, QStringLiteral("Vorgicaciones del ZEM - v2"));
    EXPECT_EQ(state.labels, (QStringList{"ZEM: A-1", "Fecha: 22/04/07", "Corrector: Docente 7",
                                         "Id. Corr.: 17", "Corr. 1/2: 1 "}));
    EXPECT_EQ(state.students, QStringList{"Alumno 01"});
    EXPECT_EQ(state.situations, QStringList{"1/a [E]"});
    EXPECT_EQ(state.student, 0);
    EXPECT_EQ(state.situation, 0);
    EXPECT_EQ(state.enabled, kAllCommands);
    EXPECT_FALSE(state.frames_visible);
    EXPECT_EQ(state.frames_enabled, (QList<bool>{true, true, true}));
    EXPECT_EQ(state.checked, (QList<int>{4, 4, 4}));
    // On the first cell, option 4 of every group shows red even though nothing has been graded
    // yet.
    EXPECT_EQ(state.red, (QStringList{"optR(4)", "optP(4)", "optJ(4)"}));
    EXPECT_EQ(state.sheet.intEstudiante, 0);
    // The sheet's own situation field reads 1 while the list's index is 0, so the two positions
    // are checked each on its own.
    EXPECT_EQ(state.sheet.intSituacion, 1);
    // Loading a configuration leaves no grades to save.
    EXPECT_FALSE(state.unsaved);
    EXPECT_EQ(doubles_.boxes.shown.size(), 1u);  // the question alone: no error
}

}  // namespace
}  // namespace zem::test
