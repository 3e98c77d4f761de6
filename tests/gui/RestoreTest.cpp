#include <QCoreApplication>
#include <QDateTime>
#include <QTableView>

#include "gui/WindowTest.h"

namespace zem::test {
namespace {

const QStringList kListedCommands = {
    "cmbEstudiantes", "cmbSituaciones", "cmdVer",      "cmdConfig", "cmdGrabar",
    "cmdVerifica",    "cmdRecuperar",   "cmdImprimir", "cmdReset",  "cmdFin"};

// Grades an earlier run left unsaved: offered at the next start, before its question.
class RestoreTest : public WindowTest {
  protected:
    // Grades four criteria and stops the program as a crash would: the journal stays.
    void GradeAndStop() {
        ConfigSpec config = WorkedConfigSpec();
        config.students[5] = {"5", "Beto"};
        StartWithConfiguration(BuildConfig(config));
        GradeCell(1, 2, 3);
        Pick("cmbEstudiantes", 1);
        Click("cmdVer");
        Grade("optR", 0);
        graded_ = session_->State();
        Restart();
        first_box_ = doubles_.boxes.shown.size();
    }
    void StartAgain() {
        window_->Form_Load();
        window_->show();
    }
    // The boxes of the second run.
    std::vector<scripted::ShownBox> Boxes() const {
        return {doubles_.boxes.shown.begin() + static_cast<long>(first_box_),
                doubles_.boxes.shown.end()};
    }

    SessionState graded_;
    std::size_t first_box_ = 0;
};

TEST_F(RestoreTest, YesBringsBackEveryGradeAndTheWindowShowsThem) {
    GradeAndStop();
    Answer(IDYES);
    StartAgain();
    const std::vector<scripted::ShownBox> boxes = Boxes();
    ASSERT_EQ(boxes.size(), 1u);  // no start-up question
    const scripted::ShownBox& offer = boxes[0];
    EXPECT_TRUE(
        offer.text.contains(QStringLiteral("ZEM: A-1\nCorrector: Docente 7\n"
                                           "Vorgicaciones no grabadas: 4\n")))
        << offer.text.toStdString();
    EXPECT_TRUE(offer.text.endsWith(QStringLiteral("Las recupera ?")));
    EXPECT_EQ(offer.title, QStringLiteral("Atención!"));
    EXPECT_EQ(offer.style, 36);
    EXPECT_FALSE(offer.over_visible_window);

    EXPECT_EQ(session_->State(), graded_);
    EXPECT_EQ(session_->UnsavedGrades(), 4);
    const WindowState state = State();
    EXPECT_EQ(state.caption, QStringLiteral("Vorgicaciones del ZEM - v2"));
    EXPECT_EQ(state.labels.first(), QStringLiteral("ZEM: A-1"));
    EXPECT_EQ(state.students, (QStringList{"Alumno 01", "Beto"}));
    EXPECT_EQ(state.student, 1);  // the cell of the last grade
    EXPECT_EQ(state.situation, 0);
    EXPECT_EQ(state.enabled, kListedCommands);
    EXPECT_FALSE(state.frames_visible);
    window_->ShowPlanilla();  // the planilla shows the restored grades
    auto* planilla = window_->findChild<QTableView*>(QStringLiteral("tblPlanilla"));
    ASSERT_NE(planilla, nullptr);
    EXPECT_EQ(planilla->model()->index(1, 0).data().toString(), QStringLiteral("1 2 3"));
    EXPECT_EQ(planilla->model()->index(2, 0).data().toString(), QStringLiteral("0 - -"));

    // Saved as usual, the journal ends; the dialog starts at the file the grades came from.
    Answer(IDYES);  // " Graba igualmente ? ": Beto's P and J are left
    Choose(PathOf(QStringLiteral("curso")));
    Click("cmdGrabar");
    EXPECT_EQ(doubles_.dialogs.shown.back().settings.FileName, PathOf(QStringLiteral("exam.cfg")));
    EXPECT_TRUE(Journals().isEmpty());
    EXPECT_FALSE(session_->HasUnsavedGrades());
}

TEST_F(RestoreTest, NoAsksOnceMoreBeforeTheGradesAreLost) {
    GradeAndStop();
    Answer(IDNO);
    Answer(IDOK);      // "Se perderán 4 vorgicaciones no grabadas."
    Answer(IDCANCEL);  // the start-up question
    StartAgain();
    ASSERT_EQ(Boxes().size(), 3u);
    EXPECT_EQ(Boxes()[1].text, QStringLiteral("Se perderán 4 vorgicaciones no grabadas."));
    EXPECT_EQ(Boxes()[1].style, 305);
    EXPECT_EQ(Boxes()[2].style, 547);
    EXPECT_TRUE(Journals().isEmpty());
    EXPECT_FALSE(session_->IsListed());
}

TEST_F(RestoreTest, NoThenCancelOffersThemAgain) {
    GradeAndStop();
    Answer(IDNO);
    Answer(scripted::kPressEscape);  // the loss is not confirmed
    Answer(IDYES);
    StartAgain();
    ASSERT_EQ(Boxes().size(), 3u);
    EXPECT_EQ(Boxes()[2].text, Boxes()[0].text);
    EXPECT_EQ(session_->State(), graded_);
}

TEST_F(RestoreTest, WithoutAnAnswerTheJournalStaysForTheNextStart) {
    GradeAndStop();
    Answer(IDYES);
    StartAgain();
    Restart();  // stopped again before any grade
    Answer(IDYES);
    StartAgain();
    EXPECT_EQ(session_->State(), graded_);
    EXPECT_EQ(session_->UnsavedGrades(), 4);
}

TEST_F(RestoreTest, AnUnreadableJournalIsReportedAndKeptAside) {
    QFile garbage(QDir(JournalFolder()).filePath(QStringLiteral("viejo.diario")));
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    garbage.write("roto");
    garbage.close();
    Answer(IDOK);
    Start(IDCANCEL);
    ASSERT_EQ(doubles_.boxes.shown.size(), 2u);
    const QString report = doubles_.boxes.shown[0].text;
    EXPECT_TRUE(report.startsWith(QStringLiteral("El diario de vorgicaciones no grabadas\n")));
    EXPECT_TRUE(report.contains(QStringLiteral("está dañado")));
    EXPECT_TRUE(report.contains(QDir::toNativeSeparators(garbage.fileName()) +
                                QStringLiteral(".ilegible")));
    EXPECT_FALSE(report.contains(QStringLiteral("se ofrece a continuación")));
    EXPECT_EQ(doubles_.boxes.shown[0].style, 48);
    EXPECT_TRUE(QFile::exists(garbage.fileName() + QStringLiteral(".ilegible")));
}

// A damaged journal is told first, with where it is kept; what could be read before the damage
// is offered next.
TEST_F(RestoreTest, ADamagedJournalIsToldThenWhatCouldBeReadIsOffered) {
    GradeAndStop();
    QFile journal(QDir(JournalFolder()).filePath(Journals()[0]));
    Text bytes = ReadBytes(journal.fileName());
    const std::size_t third = bytes.size() - 2 * kGradeRecordSize;
    bytes[third + 10] = static_cast<char>(bytes[third + 10] ^ 1);
    ASSERT_TRUE(journal.open(QIODevice::WriteOnly | QIODevice::Truncate));
    journal.write(bytes.data(), static_cast<qint64>(bytes.size()));
    journal.close();

    Answer(IDOK);   // the report
    Answer(IDYES);  // the offer of what could be read
    StartAgain();
    ASSERT_EQ(Boxes().size(), 2u);
    const QString report = Boxes()[0].text;
    EXPECT_TRUE(report.contains(QStringLiteral("está dañado"))) << report.toStdString();
    EXPECT_TRUE(report.contains(QStringLiteral("Posición %1: ").arg(third + 1)));
    EXPECT_TRUE(report.endsWith(
        QStringLiteral("Lo que se pudo leer antes del daño se ofrece a continuación.")));
    EXPECT_EQ(Boxes()[0].style, 48);
    EXPECT_TRUE(Boxes()[1].text.contains(QStringLiteral("Vorgicaciones no grabadas: 2\n")));
    EXPECT_EQ(session_->UnsavedGrades(), 2);
    EXPECT_EQ(ReadBytes(journal.fileName() + QStringLiteral(".ilegible")), bytes);
}

// The grades file the journal's grades came from, written since by another copy of the program:
// saving the restored grades over it asks first.
TEST_F(RestoreTest, ARestoreNeverReplacesANewerFileUnseen) {
    StartWithConfiguration();
    GradeCell(1, 2, 3);
    Choose(PathOf(QStringLiteral("curso")));
    Click("cmdGrabar");
    Grade("optR", 0);
    Restart();
    QFile newer(PathOf(QStringLiteral("curso.zem")));
    ASSERT_TRUE(newer.open(QIODevice::ReadWrite));
    ASSERT_TRUE(newer.setFileTime(QDateTime::currentDateTime().addSecs(60),
                                  QFileDevice::FileModificationTime));
    newer.close();
    Answer(IDYES);
    window_->Form_Load();
    Answer(IDNO);  // "Lo reemplaza ?"
    Choose(PathOf(QStringLiteral("curso.zem")));
    EXPECT_FALSE(window_->cmdGrabar_Click());
    EXPECT_TRUE(doubles_.boxes.shown.back().text.endsWith(QStringLiteral("Lo reemplaza ?")));
    EXPECT_TRUE(session_->HasUnsavedGrades());
}

// A journal folder that cannot be made is told once, before the start-up question, and not
// again at the first grade.
TEST_F(RestoreTest, AJournalFolderThatCannotBeMadeIsToldOnceAtStart) {
    const QString folder = JournalFolder();
    ASSERT_TRUE(QDir(folder).removeRecursively());
    QFile in_its_place(folder);
    ASSERT_TRUE(in_its_place.open(QIODevice::WriteOnly));
    in_its_place.close();
    Answer(IDOK);
    StartWithConfiguration();
    ASSERT_GE(doubles_.boxes.shown.size(), 2u);
    EXPECT_TRUE(doubles_.boxes.shown[0].text.startsWith(
        QStringLiteral("No se puede llevar el diario de vorgicaciones no grabadas en\n")));
    EXPECT_EQ(doubles_.boxes.shown[1].style, 547);  // then the start-up question
    GradeCell(1, 2, 3);
    QCoreApplication::processEvents();
    EXPECT_EQ(doubles_.boxes.shown.size(), 2u);
    ASSERT_TRUE(QFile::remove(folder));
    ASSERT_TRUE(QDir().mkpath(folder));
}

// A journal that cannot be written is told once the grade shows everywhere (the planilla too),
// never from inside the session's signal, and says why.
TEST_F(RestoreTest, AJournalFailureIsToldAfterTheGradeShowsEverywhere) {
    StartWithConfiguration();
    window_->ShowPlanilla();
    auto* planilla = window_->findChild<QTableView*>(QStringLiteral("tblPlanilla"));
    ASSERT_NE(planilla, nullptr);
    Click("cmdVer");
    journal_disk_.fail_next["write"] = "el disco está lleno";
    const std::size_t boxes = doubles_.boxes.shown.size();
    Grade("optR", 2);
    EXPECT_EQ(doubles_.boxes.shown.size(), boxes);
    EXPECT_EQ(planilla->model()->index(1, 0).data().toString(), QStringLiteral("2 - -"));
    Answer(IDOK);
    QCoreApplication::processEvents();
    ASSERT_EQ(doubles_.boxes.shown.size(), boxes + 1);
    EXPECT_TRUE(doubles_.boxes.shown.back().text.startsWith(
        QStringLiteral("No se pudo escribir el diario de vorgicaciones no grabadas (el disco "
                       "está lleno).")));
}

// The desktop's session manager ends the session: unsaved grades are offered as the close button
// offers them; without leave to ask, they stay in the journal.
TEST_F(RestoreTest, TheDesktopEndingTheSessionAsksLikeTheCloseButton) {
    StartWithConfiguration();
    EXPECT_TRUE(window_->AgreesToSessionEnd(true));  // nothing unsaved: no question
    GradeCell(1, 2, 3);
    EXPECT_TRUE(window_->AgreesToSessionEnd(false));
    EXPECT_EQ(Journals().size(), 1);

    Answer(IDCANCEL);
    EXPECT_FALSE(window_->AgreesToSessionEnd(true));
    EXPECT_EQ(doubles_.boxes.shown.back().text, QStringLiteral("Graba ?"));
    EXPECT_EQ(doubles_.boxes.shown.back().style, 35);
    Answer(IDNO);
    EXPECT_TRUE(window_->AgreesToSessionEnd(true));
    EXPECT_TRUE(Journals().isEmpty());
}

}  // namespace
}  // namespace zem::test
