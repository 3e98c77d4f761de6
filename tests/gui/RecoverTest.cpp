/*
 * Tests loading a grades file into the window, either through cmdRecuperar or by answering Yes to
 * the start-up question. Each test queues its message-box answers and file-dialog choices before
 * the click that consumes them. It then compares a WindowState snapshot with the expected caption,
 * labels, lists and sheet cells. The fixture's ExpectWorkedGradesFileShown holds the state that
 * WorkedGradesFile must produce, and both load paths share it. A failed load or a cancelled dialog
 * must leave the snapshot equal to the one taken before.
 */
#include <QDir>

#include "gui/WindowTest.h"

namespace zem::test {
namespace {

// The commands enabled once a grades file is loaded. The list is compared whole and in order, so
// adding a command to the enabled set, or dropping one, fails the check.
const QStringList kAllCommands = {"cmbEstudiantes", "cmbSituaciones", "cmdVer",       "cmdConfig",
                                  "cmdGrabar",      "cmdVerifica",    "cmdRecuperar", "cmdImprimir",
                                  "cmdReset",       "cmdFin"};

class RecoverTest : public WindowTest {
  protected:
    // Choose queues the path for the dialog that the click opens. An empty path makes that dialog
    // cancel, as CancellingTheDialogChangesNothing relies on.
    void Recover(const QString& path) {
        Choose(path);
        Click("cmdRecuperar");
    }
    // The state that both the start-up Yes and Recupera must reach: first student and situation
    // selected, frames hidden, every command enabled and nothing unsaved.
    void ExpectWorkedGradesFileShown() {
        const WindowState state = State();
        EXPECT_EQ(state.caption, QStringLiteral("Vorgicaciones del ZEM - v0608"));
        EXPECT_EQ(state.labels, (QStringList{"ZEM: 12", "Fecha: 05/06", "Corrector: Docente",
                                             "Id Corr.: 31", "Corr. 1/2: 1"}));
        EXPECT_EQ(state.students, (QStringList{"Alumno Uno", "Alumno Dos"}));
        EXPECT_EQ(state.situations, (QStringList{"A", "B"}));
        EXPECT_EQ(state.student, 0);
        EXPECT_EQ(state.situation, 0);
        EXPECT_EQ(state.sheet.intEstudiantes, 2);
        EXPECT_EQ(state.sheet.intEstudiante, 1);
        EXPECT_EQ(state.sheet.intSituacion, 1);
        EXPECT_EQ(state.sheet.tblEstudiantes[4][kColumnJ], "=0xxxxxxxxxxxxx");
        EXPECT_EQ(state.index, WorkedGradesIndex());
        EXPECT_FALSE(state.frames_visible);
        EXPECT_EQ(state.enabled, kAllCommands);
        EXPECT_FALSE(state.unsaved);
    }
};

TEST_F(RecoverTest, StartUpYesLoadsTheGradesFile) {
    // The IDYES answer makes the start-up load the given file with no click. The single box shown
    // is that start-up question.
    Start(IDYES, WriteFile(QStringLiteral("curso.z--"), WorkedGradesFile()));
    ExpectWorkedGradesFileShown();
    EXPECT_EQ(doubles_.boxes.shown.size(), 1u);
}

TEST_F(RecoverTest, RecuperaReplacesAConfigurationAndKeepsRowsTheFileDoesNotName) {
    ConfigSpec config = WorkedConfigSpec();
    // Row 2 is named in the configuration but not in the grades file, so recovering must keep its
    // name rather than clear it.
    config.students[2] = {"2", "Tercera"};
    StartWithConfiguration(BuildConfig(config));
    Recover(WriteFile(QStringLiteral("curso.z--"), WorkedGradesFile()));
    ExpectWorkedGradesFileShown();
    EXPECT_EQ(session_->Sheet().tblEstudiantes[2][kName], "Tercera");
    // After cmdVer shows the frames, the checked options must come from the recovered grades.
    Click("cmdVer");
    EXPECT_EQ(State().checked, (QList<int>{3, 2, 3}));
}

// The worked file must load and save back byte for byte. Any change to field order, padding or
// line endings in the reader or writer breaks it.
TEST_F(RecoverTest, SavingTheRecoveredExampleAgainGivesTheSame167Bytes) {
    Start(IDYES, WriteFile(QStringLiteral("curso.z--"), WorkedGradesFile()));
    Answer(IDYES);  // " Graba igualmente ? ": Alumno Uno's J is still "-"
    // The name chosen is copia.zem, but the file read is copia.z--, because the incomplete sheet
    // is saved with that extension.
    Choose(PathOf(QStringLiteral("copia.zem")));
    Click("cmdGrabar");
    EXPECT_EQ(ReadBytes(PathOf(QStringLiteral("copia.z--"))), WorkedGradesFile());
}

TEST_F(RecoverTest, ARoundTripGivesBackListsRowsAndHeader) {
    ConfigSpec config = WorkedConfigSpec();
    // The padded name must come back trimmed, both in the list and in row 5's name cell.
    config.students[5] = {"5", " Ana Ruiz  "};
    config.situations[3] = {"3", "+", "4", "d", "B"};
    StartWithConfiguration(BuildConfig(config));
    GradeCell(0, 1, 2);
    Pick("cmbEstudiantes", 1);
    GradeCell(5, 5, 5);
    const WindowState saved = State();
    // With situation 3 ungraded, the name curso is saved as curso.z--, the path that Recover reads
    // at the end.
    Choose(PathOf(QStringLiteral("curso")));
    Answer(IDYES);  // situation 3 is left to grade
    Click("cmdGrabar");
    Answer(IDOK);
    // The reset clears lists and labels, so the ones seen afterwards come from the recovered file.
    Click("cmdReset");
    Recover(PathOf(QStringLiteral("curso.z--")));

    const WindowState back = State();
    EXPECT_EQ(back.caption, QStringLiteral("Vorgicaciones del ZEM - v0608"));
    EXPECT_EQ(back.labels, (QStringList{"ZEM: A-1", "Fecha: 22/04/07", "Corrector: Docente 7",
                                        "Id Corr.: 17", "Corr. 1/2: 1"}));
    EXPECT_EQ(back.students, (QStringList{"Alumno 01", "Ana Ruiz"}));
    EXPECT_EQ(back.situations, saved.situations);
    EXPECT_EQ(back.index.situations, saved.index.situations);
    EXPECT_EQ(back.student, 0);
    EXPECT_EQ(back.situation, 0);
    EXPECT_FALSE(back.frames_visible);
    // Only rows 0 and 5 were graded. Every criterion column of each is compared to check that the
    // grades survive the write and the read.
    for (int row : {0, 5}) {
        for (Column column : kCriteria) {
            EXPECT_EQ(back.sheet.tblEstudiantes[row][column],
                      saved.sheet.tblEstudiantes[row][column]);
        }
    }
    EXPECT_EQ(back.sheet.tblEstudiantes[5][kName], "Ana Ruiz");
}

// A grades file that cannot be loaded shows a warning naming the file and what is wrong, and
// leaves the window exactly as it was.
TEST_F(RecoverTest, AFileThatCannotBeLoadedChangesNothing) {
    const Text good = WorkedGradesFile();
    // Overwrites the good bytes from a 1-based position, keeping the length. For example, position
    // 28 with one byte replaces index 27 only.
    const auto changed = [&](std::size_t position, const Text& characters) {
        Text text = good;
        text.replace(position - 1, characters.size(), characters);
        return text;
    };
    // Each case pairs a file name, its bytes, and a phrase the warning must contain.
    struct BrokenFile {
        const char* name;
        Text bytes;
        const char* says;
    };
    // Each file breaks the worked file in one way: it is empty, cut at 100 bytes, or has one field
    // overwritten.
    const std::vector<BrokenFile> broken = {
        {"empty.zem", "", "vacío"},
        {"short.zem", good.substr(0, 100),
         "Posición 100: el archivo termina en la posición 100, antes de este campo: las notas R "
         "del estudiante 2"},
        {"row.zem",
         changed(29,
                 "\x02"
                 "99"),
         "la fila del estudiante 1 vale 99"},
        {"grades.zem", changed(43, "\x0E"), "tienen 14 caracteres en lugar de 15"},
        {"nobody.zem", changed(28, std::string(1, '\0')), "ningún estudiante"},
        {"number.zem",
         changed(163,
                 "\x02"
                 "15"),
         "número de la situación 2 vale 15"},
        {"count.zem", changed(153, "\x02-1"), "ninguna situación"},
    };
    StartWithConfiguration();
    // The graded cell makes the grades unsaved, so every Recover first asks "Graba ?".
    GradeCell(3, 3, 3);
    for (const BrokenFile& file : broken) {
        // A snapshot is taken per file, after the earlier failures, so each case checks only its
        // own failure.
        const WindowState before = State();
        const QString path = WriteFile(QString::fromLatin1(file.name), file.bytes);
        Answer(IDNO);  // "Graba ?": the grades are unsaved
        Answer(IDOK);
        Recover(path);
        // Streaming the name tells which broken file failed.
        EXPECT_EQ(State(), before) << file.name;
        const scripted::ShownBox& box = doubles_.boxes.shown.back();
        EXPECT_EQ(box.style, 48);
        EXPECT_EQ(box.title, QStringLiteral("Atención!"));
        // The warning shows the path with native separators.
        EXPECT_TRUE(box.text.contains(QDir::toNativeSeparators(path))) << box.text.toStdString();
        EXPECT_TRUE(box.text.contains(QString::fromUtf8(file.says))) << box.text.toStdString();
    }
}

TEST_F(RecoverTest, CancellingTheDialogChangesNothing) {
    StartWithConfiguration();
    GradeCell(1, 2, 3);
    const WindowState before = State();
    Answer(IDNO);  // "Graba ?"
    // An empty choice cancels the dialog that follows the IDNO answer to "Graba ?".
    Recover(QString());
    EXPECT_EQ(State(), before);
}

}  // namespace
}  // namespace zem::test
