/*
 * Tests cmdGrabar. It checks the sheet and asks about incomplete or inconsistent grades. It then
 * shows the save dialog and writes the grades file, with .zem for a complete sheet and .z--
 * otherwise. The tests call it through Save, with answers and dialog choices queued first. They
 * check the file bytes, the dialog settings, when "Lo reemplaza ?" is asked before an existing
 * file is replaced, and that a failed or refused save keeps the grades unsaved. FileSizeLimit is
 * used only outside Windows, to make a write stop midway.
 */
#include <QDateTime>
#include <QDir>
#include <functional>

#include "gui/WindowTest.h"

#ifndef _WIN32
#include "support/FileSizeLimit.h"
#endif

namespace zem::test {
namespace {

// The worked configuration saved with Alumno 01's situation 0 graded r, p, j (codes).
Text SavedWorkedConfiguration(char r, char p, char j) {
    // Each criterion field is a fixed lead byte, the code, and 14 x's. For the codes '1', '2', '3'
    // these are the fields' second characters.
    const auto grades = [](char code) { return "\x0F" + std::string(1, code) + Text(14, 'x'); };
    // Header fields, then the student and situation fields, ending in CRLF.
    return Field("0608") + Field("A-1") + Field("22/04/07") + Field("Docente 7") + Field("17") +
           Field("1") + "\x01" + Field(" 0") + Field("Alumno 01") + grades(r) + grades(p) +
           grades(j) + Field(" 1") + Field("1/a [E]") + Field(" 0") + "\r\n";
}

class SaveTest : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        StartWithConfiguration();
    }
    // Calls the handler directly so its result is visible: true only when a file was written.
    bool Save() { return window_->cmdGrabar_Click(); }
};

TEST_F(SaveTest, ACompleteSheetIsSavedAsZemWithoutAQuestion) {
    GradeCell(1, 2, 3);
    // The name is cut at its first dot and given .zem, which is why Files shows curso.zem.
    Choose(PathOf(QStringLiteral("curso.final.ZEM")));
    Click("cmdGrabar");
    EXPECT_TRUE(BoxTexts().isEmpty());
    EXPECT_EQ(Files(), (QStringList{"curso.zem", "exam.cfg"}));
    EXPECT_EQ(ReadBytes(PathOf(QStringLiteral("curso.zem"))),
              SavedWorkedConfiguration('1', '2', '3'));
    EXPECT_FALSE(session_->HasUnsavedGrades());

    const scripted::ShownDialog& dialog = doubles_.dialogs.shown.back();
    EXPECT_EQ(dialog.mode, FileDialogMode::kSave);
    EXPECT_EQ(dialog.settings.DialogTitle, QStringLiteral("Vorgicación del ZEM"));
    EXPECT_EQ(dialog.settings.Filter, QStringLiteral("Vorg. del ZEM (*.zem) | *.zem"));
    EXPECT_EQ(dialog.settings.FilterIndex, 1);
    EXPECT_EQ(dialog.settings.DefaultExt, QStringLiteral("ZEM"));
    EXPECT_EQ(dialog.settings.Flags, 0x200800);

    // The next dialog starts with the name written; an existing file is replaced without asking.
    Grade("optJ", 0);
    Choose(PathOf(QStringLiteral("curso.zem")));
    Click("cmdGrabar");
    EXPECT_EQ(doubles_.dialogs.shown.back().settings.FileName, PathOf(QStringLiteral("curso.zem")));
    EXPECT_EQ(ReadBytes(PathOf(QStringLiteral("curso.zem"))),
              SavedWorkedConfiguration('1', '2', '0'));
    EXPECT_TRUE(BoxTexts().isEmpty());
}

TEST_F(SaveTest, AnIncompleteSheetAsksAndNoTouchesNothing) {
    Answer(IDNO);
    // Box 0 is the start-up question and box 1 the incomplete-sheet question. IDNO ends the save
    // before the dialog.
    EXPECT_FALSE(Save());
    ASSERT_EQ(doubles_.boxes.shown.size(), 2u);
    const scripted::ShownBox& box = doubles_.boxes.shown[1];
    EXPECT_EQ(box.text, QStringLiteral("Vorgicación incompleta. Graba igualmente ? "));
    EXPECT_EQ(box.title, QStringLiteral("Atención!"));
    EXPECT_EQ(box.style, 292);
    EXPECT_EQ(doubles_.dialogs.shown.size(), 1u);  // no save dialog
    EXPECT_EQ(Files(), QStringList{"exam.cfg"});
}

TEST_F(SaveTest, AnIncompleteSheetSavedAnywayGetsZDashDash) {
    // Only R is graded, so after IDYES the name curso gets .z--, with '-' for P and J.
    Click("cmdVer");
    Grade("optR", 2);
    Answer(IDYES);
    Choose(PathOf(QStringLiteral("curso")));
    EXPECT_TRUE(Save());
    EXPECT_EQ(ReadBytes(PathOf(QStringLiteral("curso.z--"))),
              SavedWorkedConfiguration('2', '-', '-'));
}

TEST_F(SaveTest, AnInconsistentSheetAsksWithItsOwnMessage) {
    // Every criterion is graded, yet the cell is inconsistent. It still goes to .z--, after a
    // question with its own text.
    GradeCell(5, 5, 1);
    Answer(IDYES);
    Choose(PathOf(QStringLiteral("curso.zem")));
    EXPECT_TRUE(Save());
    EXPECT_EQ(BoxTexts(), QStringList{"Vorgicación inconsistente. Graba igualmente ? "});
    EXPECT_EQ(Files(), (QStringList{"curso.z--", "exam.cfg"}));
}

TEST_F(SaveTest, CancellingTheDialogWritesNothingAndKeepsTheGradesUnsaved) {
    GradeCell(1, 1, 1);
    // An empty choice cancels the save dialog.
    Choose(QString());
    EXPECT_FALSE(Save());
    EXPECT_EQ(Files(), QStringList{"exam.cfg"});
    EXPECT_TRUE(session_->HasUnsavedGrades());
}

TEST_F(SaveTest, AFailedWriteSaysSoAndKeepsTheGradesUnsaved) {
    GradeCell(1, 1, 1);
    const WindowState before = State();
    Choose(QStringLiteral("/proc/curso.zem"));  // no file can be created there, even by root
    // IDOK closes the failure warning, after which the state must equal the snapshot.
    Answer(IDOK);
    EXPECT_FALSE(Save());
    ASSERT_EQ(BoxTexts().size(), 1);
    EXPECT_TRUE(BoxTexts()[0].startsWith(QStringLiteral("No se pudo grabar la vorgicación")));
    EXPECT_TRUE(
        BoxTexts()[0].contains(QDir::toNativeSeparators(QStringLiteral("/proc/curso.zem"))));
    EXPECT_EQ(doubles_.boxes.shown.back().style, 48);
    EXPECT_EQ(State(), before);
}

// Another exam's file is not replaced unseen; the file the grades came from or went to is.
TEST_F(SaveTest, SavingOverAnotherFileAsksFirstAndNoKeepsIt) {
    // This file was not written by the session, so replacing it asks first, and IDNO must leave
    // its bytes.
    const Text other = "otro ZEM";
    WriteFile(QStringLiteral("curso.zem"), other);
    GradeCell(1, 2, 3);
    Choose(PathOf(QStringLiteral("curso")));
    Answer(IDNO);
    EXPECT_FALSE(Save());
    ASSERT_EQ(BoxTexts().size(), 1);
    EXPECT_EQ(BoxTexts()[0],
              QStringLiteral("Ya existe el archivo\n%1\n\nLo reemplaza ?")
                  .arg(QDir::toNativeSeparators(PathOf(QStringLiteral("curso.zem")))));
    EXPECT_EQ(doubles_.boxes.shown.back().style, 292);
    EXPECT_EQ(ReadBytes(PathOf(QStringLiteral("curso.zem"))), other);
    EXPECT_TRUE(session_->HasUnsavedGrades());

    // With IDYES it is replaced. The third save asks nothing because curso.zem is where the grades
    // went last.
    Choose(PathOf(QStringLiteral("curso")));
    Answer(IDYES);
    EXPECT_TRUE(Save());
    EXPECT_EQ(ReadBytes(PathOf(QStringLiteral("curso.zem"))),
              SavedWorkedConfiguration('1', '2', '3'));

    Grade("optJ", 0);
    Choose(PathOf(QStringLiteral("curso.zem")));
    EXPECT_TRUE(Save());
    EXPECT_EQ(BoxTexts().size(), 2);  // no question: the grades went there last
}

// "Lo reemplaza ?" only where a file could be lost unseen: the session's own file and its
// sibling are replaced without it, as long as nobody wrote them since; any other file, or one
// reached by cutting the chosen name, asks first.
TEST_F(SaveTest, OnlyAFileThatCouldBeLostUnseenAsksFirst) {
    // A file written, `seconds` from now.
    const auto written = [this](const char* name, int seconds) {
        const QString path = PathOf(QString::fromLatin1(name));
        // The file is created only when missing, so a file the case already saved keeps its bytes
        // and only its time changes.
        if (!QFileInfo::exists(path)) {
            WriteFile(QString::fromLatin1(name), "otro ZEM");
        }
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        // A time 60 s ahead marks the file as written since the save, and -60 marks it as older
        // than that save.
        ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(seconds),
                                     QFileDevice::FileModificationTime));
    };
    struct Case {
        const char* name;
        std::function<void()> before;  // after curso.zem was saved, the grades then changed
        const char* chosen;
        bool incomplete;  // saved as .z--, after " Graba igualmente ? "
        bool asks;
    };
    // Each case saves curso complete, runs before, grades R again and saves to chosen.
    const std::vector<Case> cases = {
        {"the file the grades went to", [] {}, "curso.zem", false, false},
        {"the same, with its name typed without extension", [] {}, "curso", false, false},
        {"its .z-- sibling, saved earlier", [&] { written("curso.z--", -60); }, "curso.zem", true,
         false},
        {"the file, written since by another program", [&] { written("curso.zem", 60); },
         "curso.zem", false, true},
        {"the sibling, written since", [&] { written("curso.z--", 60); }, "curso.zem", true, true},
        {"a name cut at its first dot", [] {}, "curso.v2.zem", false, true},
        {"another file", [&] { written("otro.zem", 0); }, "otro.zem", false, true},
    };
    for (const Case& c : cases) {
        // A restart and an emptied folder give each case the same start.
        Restart();
        for (const QString& file : Files()) {
            QFile::remove(PathOf(file));
        }
        StartWithConfiguration();
        GradeCell(1, 2, 3);
        Choose(PathOf(QStringLiteral("curso")));
        ASSERT_TRUE(Save()) << c.name;
        c.before();
        // Option 4 leaves R ungraded, so the save goes to .z--, while 0 keeps the cell complete.
        Grade("optR", c.incomplete ? 4 : 0);
        const std::size_t boxes = BoxTexts().size();
        // The incomplete question comes before the replace question, so answers are queued in that
        // order.
        if (c.incomplete) {
            Answer(IDYES);
        }
        if (c.asks) {
            Answer(IDNO);
        }
        Choose(PathOf(QString::fromLatin1(c.chosen)));
        // The replace question is always answered No, so Save succeeds exactly when nothing is
        // asked.
        EXPECT_EQ(Save(), !c.asks) << c.name;
        // Only the boxes of this save are counted.
        const QStringList asked = BoxTexts().mid(static_cast<qsizetype>(boxes));
        EXPECT_EQ(asked.filter(QStringLiteral("Lo reemplaza ?")).size(), c.asks ? 1 : 0) << c.name;
        EXPECT_EQ(session_->HasUnsavedGrades(), c.asks) << c.name;
        session_->GiveUpUnsaved();  // no journal left for the next case's start to offer
    }
}

TEST_F(SaveTest, ANameWithNothingBeforeItsFirstDotIsRefused) {
    GradeCell(1, 2, 3);
    // Cutting .notas at its first dot leaves an empty name. The save is refused, and no .zem file
    // may appear.
    Choose(PathOf(QStringLiteral(".notas")));
    Answer(IDOK);
    EXPECT_FALSE(Save());
    ASSERT_EQ(BoxTexts().size(), 1);
    EXPECT_TRUE(BoxTexts()[0].contains(QStringLiteral("nada antes del primer punto")));
    EXPECT_FALSE(QFileInfo::exists(PathOf(QStringLiteral(".zem"))));
    EXPECT_TRUE(session_->HasUnsavedGrades());
}

// A file size limit below the new file's size makes the write fail as a full disk does.
TEST_F(SaveTest, ADiskThatFillsMidSaveLeavesTheOldFileAndTheGradesUnsaved) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows has no per-process file size limit (RLIMIT_FSIZE) with which to "
                    "fill the disk midway through a save";
#else
    // A complete file from another session is already in place.
    const Text old = SavedWorkedConfiguration('0', '0', '0');
    WriteFile(QStringLiteral("curso.zem"), old);
    GradeCell(1, 2, 3);
    const WindowState before = State();
    bool written = true;
    {
        // The limit lives only inside this block, so the checks that follow are not affected.
        const FileSizeLimit limit(50);
        Choose(PathOf(QStringLiteral("curso.zem")));
        Answer(IDYES);  // "Lo reemplaza ?": the file comes from another session
        Answer(IDOK);
        written = Save();
    }
    EXPECT_FALSE(written);
    // The old file's bytes survive the failed write.
    EXPECT_EQ(ReadBytes(PathOf(QStringLiteral("curso.zem"))), old);
    EXPECT_EQ(Files(), (QStringList{"curso.zem", "exam.cfg"}));  // no temporary file left
    EXPECT_EQ(State(), before);
    EXPECT_TRUE(session_->HasUnsavedGrades());
    // The boxes are "Lo reemplaza ?" and then the failure warning.
    ASSERT_EQ(BoxTexts().size(), 2);
    EXPECT_TRUE(BoxTexts()[1].startsWith(QStringLiteral("No se pudo grabar la vorgicación")));
#endif
}

TEST_F(SaveTest, TheCheckMovesTheSelectionToTheFirstProblemBeforeAsking) {
    ConfigSpec config = WorkedConfigSpec();
    config.students[1] = {"1", "Beto"};
    config.situations[6] = {"6", "+", "7", "g", "A"};
    // This configuration is loaded through cmdConfig, replacing the one the fixture started with.
    Choose(WriteFile(QStringLiteral("two.cfg"), BuildConfig(config)));
    Click("cmdConfig");
    GradeCell(1, 1, 1);
    Pick("cmbSituaciones", 1);
    GradeCell(2, 2, 2);
    Pick("cmbEstudiantes", 1);
    Pick("cmbSituaciones", 0);
    // Beto's situation 6 is the only ungraded cell, so the check selects it before asking. After
    // IDNO, the combos point to student 1 and situation 1, and the sheet counters read 1 and 7.
    GradeCell(3, 3, 3);  // Beto's situation 6 is the one cell left
    Pick("cmbEstudiantes", 0);
    Click("cmdVer");

    Answer(IDNO);
    EXPECT_FALSE(Save());
    const WindowState state = State();
    EXPECT_EQ(state.student, 1);
    EXPECT_EQ(state.situation, 1);
    EXPECT_EQ(state.sheet.intEstudiante, 1);
    EXPECT_EQ(state.sheet.intSituacion, 7);
    EXPECT_FALSE(state.frames_visible);
    EXPECT_TRUE(state.enabled.contains(QStringLiteral("cmdVer")));
    EXPECT_EQ(state.red, (QStringList{"optR(4)", "optP(4)", "optJ(4)"}));  // Beto's cell shown
}

}  // namespace
}  // namespace zem::test
