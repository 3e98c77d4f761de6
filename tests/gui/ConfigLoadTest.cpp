/*
 * Tests the "configura" command, which loads a configuration file picked in a scripted dialog. The
 * checks cover the title, lists, labels and header following the file, ".cfg" being appended to a
 * name without it, and a second load replacing what the first one set. They also check that a
 * cancelled dialog, a broken file or a missing one leaves the whole window state unchanged and
 * shows a warning. The scripted answers are queued and taken in order, so each must be pushed
 * before the click that asks for it.
 */
#include <QDir>

#include "gui/WindowTest.h"

namespace zem::test {
namespace {

class ConfigLoadTest : public WindowTest {
  protected:
    // "configura" with `chosen` picked in its dialog.
    void Configure(const QString& chosen) {
        // The path must be queued before the click, because the click shows the dialog that takes
        // it; an empty string answers the dialog as cancelled.
        doubles_.dialogs.choices.push_back(chosen);
        Click("cmdConfig");
    }
};

TEST_F(ConfigLoadTest, ConfiguraFromTheStartStateLoadsTheFile) {
    // Starting with IDCANCEL leaves the window with no configuration, so everything checked below
    // comes from this one load.
    Start(IDCANCEL);
    Configure(WriteFile(QStringLiteral("exam.cfg"), WorkedConfiguration()));
    EXPECT_EQ(window_->windowTitle(), QStringLiteral("Vorgicaciones del ZEM - v2"));
    EXPECT_EQ(List("cmbEstudiantes")->currentText(), QStringLiteral("Alumno 01"));
    EXPECT_EQ(List("cmbSituaciones")->currentText(), QStringLiteral("1/a [E]"));
    EXPECT_EQ(Enabled().size(), 10);
}

TEST_F(ConfigLoadTest, ANameNotEndingInCfgGetsCfgAppended) {
    Start(IDCANCEL);
    // The file exists only as "exam.txt.cfg" while the dialog returns "exam.txt", so a single
    // listed student proves ".cfg" was appended before opening.
    const QString appended = WriteFile(QStringLiteral("exam.txt.cfg"), WorkedConfiguration());
    Configure(PathOf(QStringLiteral("exam.txt")));
    EXPECT_EQ(List("cmbEstudiantes")->count(), 1);

    // The dialog keeps the name with ".cfg" for its next use; an upper-case name is kept as is.
    ConfigSpec config = WorkedConfigSpec();
    config.id_zem = "B-2";
    // The shown id "B-2" proves "EXAM.CFG" was opened as named, with no second ".cfg" after the
    // upper-case ending.
    Configure(WriteFile(QStringLiteral("EXAM.CFG"), BuildConfig(config)));
    ASSERT_EQ(doubles_.dialogs.shown.size(), 2u);
    EXPECT_EQ(doubles_.dialogs.shown[1].settings.FileName, appended);
    EXPECT_EQ(Label("lblIdZEM")->text(), QStringLiteral("ZEM: B-2"));
}

TEST_F(ConfigLoadTest, ASecondConfigurationReplacesListsAndHeader) {
    ConfigSpec first = WorkedConfigSpec();
    // In the first file row 3 is named "Tercero"; the second file's record at that index points at
    // row 60, so row 3 keeps this name but is not listed.
    first.students[3] = {"3", "Tercero"};
    StartWithConfiguration(BuildConfig(first));
    ConfigSpec second = WorkedConfigSpec();
    // The corrector number from the second file reaches the header, as the last label "Corr. 1/2:
    // 2 " shows.
    second.corrector_number = "1";
    second.students[0] = {"0", "Otra"};
    second.students[3] = {"60", "\xFF"};  // row 3 is named by no record now
    // Situation 2 becomes included as "3/c [B]", so the list becomes the first situation plus this
    // one.
    second.situations[2] = {"2", "+", "3", "c", "B"};
    Configure(WriteFile(QStringLiteral("second.cfg"), BuildConfig(second)));
    const WindowState state = State();
    EXPECT_EQ(state.students, QStringList{"Otra"});
    EXPECT_EQ(state.situations, (QStringList{"1/a [E]", "3/c [B]"}));
    EXPECT_EQ(state.labels.last(), QStringLiteral("Corr. 1/2: 2 "));
    EXPECT_EQ(state.sheet.intEstudiantes, 1);
    EXPECT_EQ(state.sheet.tblEstudiantes[3][kName], "Tercero");  // kept, and listed nowhere
}

TEST_F(ConfigLoadTest, CancellingTheDialogChangesNothing) {
    StartWithConfiguration();
    // "Ver" is clicked first, so the compared state includes the shown frames and not only the
    // lists.
    Click("cmdVer");
    const WindowState before = State();
    Configure(QString());
    EXPECT_EQ(State(), before);
}

// One broken file: its name, its bytes, and a fragment the warning text must contain.
struct BrokenFile {
    const char* name;
    Text bytes;
    const char* says;
};

// A file that cannot be loaded shows a warning that names the file and what is wrong, and
// leaves the window exactly as it was.
TEST_F(ConfigLoadTest, AFileThatCannotBeLoadedChangesNothing) {
    ConfigSpec no_student = WorkedConfigSpec();
    no_student.students[0].name = "\xFF";
    ConfigSpec no_situation = WorkedConfigSpec();
    no_situation.situations[0] = {"0", "-"};
    ConfigSpec row_61 = WorkedConfigSpec();
    row_61.students[40].row = "61";
    ConfigSpec situation_15 = WorkedConfigSpec();
    situation_15.situations[14].number = "15";
    const std::vector<BrokenFile> broken = {
        {"empty.cfg", "", "vacío"},
        {"short.cfg", WorkedConfiguration().substr(0, 350),
         "Posición 350: el archivo termina en la posición 350"},
        {"row.cfg", BuildConfig(row_61), "fila del estudiante 41 vale 61"},
        {"situation.cfg", BuildConfig(situation_15), "número de la situación 15 vale 15"},
        {"nobody.cfg", BuildConfig(no_student), "Posición 32: ningún registro de estudiante"},
        {"nothing.cfg", BuildConfig(no_situation), "Posición 330: ninguna situación"},
    };
    // An unsaved grade on a shown cell is set up once; each broken load must leave it, and all the
    // rest, exactly as before.
    ConfigSpec loaded = WorkedConfigSpec();
    loaded.students[2] = {"2", "Beto"};
    StartWithConfiguration(BuildConfig(loaded));
    Pick("cmbEstudiantes", 1);
    Click("cmdVer");
    Grade("optR", 2);
    for (const BrokenFile& file : broken) {
        const WindowState before = State();
        const QString path = WriteFile(QString::fromLatin1(file.name), file.bytes);
        // Each load first asks "Graba ?" because of the unsaved grade; IDNO declines the save and
        // IDOK then dismisses the warning.
        Answer(IDNO);  // "Graba ?": the grade is unsaved
        Answer(IDOK);
        Configure(path);
        EXPECT_EQ(State(), before) << file.name;
        ASSERT_FALSE(doubles_.boxes.shown.empty());
        const scripted::ShownBox& box = doubles_.boxes.shown.back();
        EXPECT_EQ(box.title, QStringLiteral("Atención!"));
        EXPECT_EQ(box.style, 48);
        // The path is expected in the system's separators.
        EXPECT_TRUE(box.text.contains(QDir::toNativeSeparators(path))) << box.text.toStdString();
        EXPECT_TRUE(box.text.contains(QString::fromUtf8(file.says))) << box.text.toStdString();
    }
}

TEST_F(ConfigLoadTest, AMissingFileChangesNothing) {
    StartWithConfiguration();
    const WindowState before = State();
    Answer(IDOK);
    // The message names "missing.txt.cfg", so ".cfg" is appended before the file is opened, even
    // when the file does not exist.
    Configure(PathOf(QStringLiteral("missing.txt")));
    EXPECT_EQ(State(), before);
    ASSERT_EQ(doubles_.boxes.shown.size(), 2u);
    // The path as the system writes it, and the reason a sentence of its own.
    EXPECT_EQ(doubles_.boxes.shown[1].text,
              QStringLiteral("No se pudo cargar la configuración:\n%1\n\nNo se pudo abrir el "
                             "archivo (no existe).")
                  .arg(QDir::toNativeSeparators(PathOf(QStringLiteral("missing.txt.cfg")))));
}

}  // namespace
}  // namespace zem::test
