/*
 * Checks what the configure and recover commands do when the sheet holds unsaved grades. SetUp
 * loads the worked configuration, grades one cell, and writes a second configuration and grades
 * file to load. Each test loops over both commands in kLoads, queuing the answer to "Graba ?" and
 * any dialog choices before the click. Cancel changes nothing, No gives the grades up and loads,
 * and Yes loads only once a save has succeeded. A refused file, a named pipe among them, leaves
 * the sheet, the journal and the reports folder where they were.
 */
#include "gui/WindowTest.h"

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace zem::test {
namespace {

// "configura" and "recupera" replace the sheet: with grades unsaved they ask "Graba ?" first,
// exactly as "finaliza" does.
class UnsavedGradesTest : public WindowTest {
  protected:
    // Grading the first cell with options 1, 2 and 3 leaves unsaved grades and one journal in the
    // journal folder.
    void SetUp() override {
        WindowTest::SetUp();
        StartWithConfiguration();
        GradeCell(1, 2, 3);
        WriteFile(QStringLiteral("otro.cfg"), WorkedConfiguration());
        WriteFile(QStringLiteral("otro.z--"), WorkedGradesFile());
    }
};

// A command button paired with the file its load dialog is given.
struct LoadCommand {
    const char* button;
    const char* file;
};
const LoadCommand kLoads[] = {{"cmdConfig", "otro.cfg"}, {"cmdRecuperar", "otro.z--"}};

TEST_F(UnsavedGradesTest, CancelChangesNothing) {
    for (const LoadCommand& load : kLoads) {
        const WindowState before = State();
        // Counted before the click, so the check after it shows that no dialog opened.
        const std::size_t dialogs = doubles_.dialogs.shown.size();
        Answer(IDCANCEL);
        Click(load.button);
        EXPECT_EQ(State(), before) << load.button;
        EXPECT_EQ(doubles_.dialogs.shown.size(), dialogs) << load.button;
        EXPECT_EQ(doubles_.boxes.shown.back().text, QStringLiteral("Graba ?"));
        EXPECT_EQ(doubles_.boxes.shown.back().style, 35);
        // The journal of the unsaved grades is still there after Cancel.
        EXPECT_EQ(Journals().size(), 1);
    }
}

TEST_F(UnsavedGradesTest, NoGoesOnAndTheGradesAreGivenUp) {
    for (const LoadCommand& load : kLoads) {
        Answer(IDNO);
        // No skips the save, so only the load dialog's choice is queued.
        Choose(PathOf(QString::fromLatin1(load.file)));
        Click(load.button);
        EXPECT_FALSE(session_->HasUnsavedGrades()) << load.button;
        EXPECT_EQ(session_->GradesFile(), PathOf(QString::fromLatin1(load.file)));
        // Giving the grades up removes their journal.
        EXPECT_TRUE(Journals().isEmpty());
        // Grading again makes the next command in the loop meet unsaved grades as well.
        GradeCell(0, 0, 0);
    }
}

TEST_F(UnsavedGradesTest, YesGoesOnOnlyWhenTheFileWasWritten) {
    for (const LoadCommand& load : kLoads) {
        const WindowState before = State();
        Answer(IDYES);
        // Yes followed by a cancelled save must stop before the load: the state is unchanged, and
        // no load choice is queued.
        Choose(QString());  // the save dialog cancelled
        Click(load.button);
        EXPECT_EQ(State(), before) << load.button;

        Answer(IDYES);
        // On the second pass curso.zem exists from the first save, so the window first asks
        // whether to replace it. That answer must be queued in order, or TearDown fails.
        if (QFileInfo::exists(PathOf(QStringLiteral("curso.zem")))) {
            Answer(IDYES);  // "Lo reemplaza ?": the file was saved from another sheet
        }
        // A bare name: the save adds the .zem extension, which is why the last check reads
        // curso.zem.
        Choose(PathOf(QStringLiteral("curso")));
        Choose(PathOf(QString::fromLatin1(load.file)));
        Click(load.button);
        EXPECT_EQ(session_->GradesFile(), PathOf(QString::fromLatin1(load.file)));
        GradeCell(0, 0, 0);
    }
    // Only the first five bytes of the saved file are compared.
    EXPECT_EQ(ReadBytes(PathOf(QStringLiteral("curso.zem"))).substr(0, 5),
              "\x04"
              "0608");
}

TEST_F(UnsavedGradesTest, ARefusedFileMovesNeitherTheGradesNorTheReportsFolder) {
    // The broken file sits in a subfolder, so a move of the reports folder after it would show in
    // the path the editor opens.
    QDir(PathOf(QString())).mkdir(QStringLiteral("otra"));
    const QString broken = WriteFile(QStringLiteral("otra/roto.cfg"), "\x01");
    // No answers "Graba ?", and OK answers the error box that the one-byte file brings.
    Answer(IDNO);
    Answer(IDOK);
    Choose(broken);
    Click("cmdConfig");
    EXPECT_TRUE(session_->HasUnsavedGrades());
    EXPECT_EQ(Journals().size(), 1);
    // The report still goes to the test folder, where exam.cfg was loaded from.
    Click("cmdImprimir");
    EXPECT_EQ(doubles_.editor.opened, QStringList{PathOf(QStringLiteral("ZEM.TXT"))});
}

#ifndef _WIN32
// A named pipe chosen in a dialog is refused at once: opening it for reading would wait for a
// writer that never comes.
TEST_F(UnsavedGradesTest, ANamedPipeIsRefusedWithoutWaiting) {
    const QString pipe = PathOf(QStringLiteral("tubo.cfg"));
    // mkfifo returns 0 on success; the rest of the test needs the pipe.
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const WindowState before = State();
    Answer(IDNO);
    Answer(IDOK);
    Choose(pipe);
    // The click returns only because the pipe is refused before it is read.
    Click("cmdConfig");
    EXPECT_EQ(State(), before);
    EXPECT_TRUE(
        doubles_.boxes.shown.back().text.contains(QStringLiteral("\n\nNo es un archivo común")));

    // A pipe at the path where the save will write, so the save is refused too.
    const QString save_pipe = PathOf(QStringLiteral("curso.zem"));
    ASSERT_EQ(mkfifo(QFile::encodeName(save_pipe).constData(), 0600), 0);
    // Queued before the call: the bare name curso becomes curso.zem, which is the pipe.
    Choose(PathOf(QStringLiteral("curso")));
    Answer(IDOK);
    // cmdGrabar_Click returns false when it does not save, and the grades stay unsaved.
    EXPECT_FALSE(window_->cmdGrabar_Click());
    EXPECT_TRUE(
        doubles_.boxes.shown.back().text.contains(QStringLiteral("\n\nNo es un archivo común")));
    EXPECT_TRUE(session_->HasUnsavedGrades());
}

#endif

}  // namespace
}  // namespace zem::test
