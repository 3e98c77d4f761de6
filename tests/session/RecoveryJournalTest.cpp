#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <functional>
#include <memory>

#include "files/FileText.h"
#include "session/RecoveryJournal.h"
#include "support/Fixtures.h"
#include "support/RecordingDisk.h"

#ifndef _WIN32
#include "support/FileSizeLimit.h"
#endif

namespace zem {
namespace {

class RecoveryJournalTest : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        Start();
        ASSERT_EQ(session_->Load(SheetSource::kGradesFile, test::WorkedGradesFile(),
                                 QStringLiteral("/notas/curso.z--")),
                  std::nullopt);
        Select(0, 0);
    }

    // The program started anew on the same journal folder: the old one stopped without ending
    // its journal.
    void Start(Disk& disk = SystemDisk()) {
        journal_.reset();
        session_ = std::make_unique<GradingSession>();
        journal_ = std::make_unique<RecoveryJournal>(*session_, folder_.path(), disk);
    }
    // Started anew on the given disk, with the example grades file recovered.
    void StartOnDisk(Disk& disk) {
        Start(disk);
        ASSERT_EQ(session_->Load(SheetSource::kGradesFile, test::WorkedGradesFile(),
                                 QStringLiteral("/notas/curso.z--")),
                  std::nullopt);
    }
    void Select(int student, int situation) {
        session_->SelectStudent(student);
        session_->SelectSituation(situation);
    }
    // A grade at a cell, selected first as the window does.
    void Grade(int student, int situation, Column column, char code) {
        Select(student, situation);
        ASSERT_TRUE(session_->SetGrade({student, situation}, column, code));
    }
    // Eight grades, each changing a code: two rounds over the four answers' R criterion.
    void GradeEight() {
        for (int i = 0; i < 8; ++i) {
            const int student = (i / 2) % 2;
            const int situation = i % 2;
            const char now = test::CodeAt(session_->State(), student, situation, kColumnR);
            Grade(student, situation, kColumnR, now == '2' ? '3' : '2');
        }
    }
    QString PathOf(const QString& name) const { return QDir(folder_.path()).filePath(name); }
    QStringList Entries() const { return QDir(folder_.path()).entryList(QDir::Files, QDir::Name); }
    QStringList Journals() const {
        return QDir(folder_.path()).entryList({QStringLiteral("*.diario")}, QDir::Files);
    }
    Text Bytes(const QString& name) const {
        const Parsed<Text> bytes = ReadFileText(PathOf(name));
        EXPECT_TRUE(bytes.ok());
        return bytes.ok() ? bytes.value() : Text();
    }
    void Write(const QString& name, const Text& bytes) const {
        QFile file(PathOf(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }
    JournalContents Read(const QString& name) const {
        const JournalContents contents = DecodeJournal(Bytes(name));
        EXPECT_FALSE(contents.damage.has_value());
        return contents;
    }
    // What another run of the program finds in the folder.
    std::vector<UnfinishedJournal> FoundByAnotherRun() {
        GradingSession other_session;
        RecoveryJournal other(other_session, folder_.path());
        return other.FindUnfinished();
    }
    // The grades of the journal left by a stopped run, as the next run restores them.
    void RestoreTheOnlyJournal() {
        std::vector<UnfinishedJournal> found = journal_->FindUnfinished();
        ASSERT_EQ(found.size(), 1u);
        ReplayedJournal replayed = Replay(found[0].contents);
        session_->Restore(replayed.state, replayed.saved, replayed.history);
        journal_->Adopt(std::move(found[0]));
    }

    QTemporaryDir folder_;
    std::unique_ptr<GradingSession> session_;
    std::unique_ptr<RecoveryJournal> journal_;
};

TEST_F(RecoveryJournalTest, NoJournalUntilAGradeChanges) {
    EXPECT_TRUE(Entries().isEmpty());
    ASSERT_FALSE(session_->SetGrade({0, 0}, kColumnR, '3'));  // the code already stored
    EXPECT_TRUE(Entries().isEmpty());
    Grade(0, 1, kColumnJ, '1');
    ASSERT_EQ(Journals().size(), 1);
    EXPECT_EQ(Entries(), (QStringList{Journals()[0], Journals()[0] + ".lock"}));
    EXPECT_EQ(PathOf(Journals()[0]), journal_->CurrentPath());
}

TEST_F(RecoveryJournalTest, HoldsTheStateBeforeTheFirstGradeAndThenEveryGrade) {
    Select(0, 1);
    const SessionState before = session_->State();
    Grade(0, 1, kColumnJ, '1');
    Grade(1, 0, kColumnR, '2');
    Grade(1, 0, kColumnR, '3');
    const JournalContents contents = Read(Journals()[0]);
    ASSERT_TRUE(contents.start.has_value());
    EXPECT_EQ(contents.start->state, before);
    EXPECT_EQ(contents.start->saved.tblEstudiantes, before.sheet.tblEstudiantes);
    EXPECT_TRUE(contents.start->history.Steps().empty());
    ASSERT_EQ(contents.grades.size(), 3u);
    EXPECT_EQ(contents.grades[2].code, '3');
    EXPECT_EQ(ReplayJournal(contents), session_->State());
}

TEST_F(RecoveryJournalTest, EndsOnlyWithTheGradersSaySo) {
    const std::vector<std::pair<const char*, std::function<void(GradingSession&)>>> endings = {
        {"a save", [](GradingSession& s) { s.MarkSaved(QStringLiteral("/notas/curso.zem")); }},
        {"a reset", [](GradingSession& s) { s.Discard(); }},
        {"an ending without saving", [](GradingSession& s) { s.GiveUpUnsaved(); }},
        {"another file loaded",
         [](GradingSession& s) {
             s.Load(SheetSource::kGradesFile, test::WorkedGradesFile(), QStringLiteral("/x.zem"));
         }},
    };
    for (const auto& [name, end] : endings) {
        ASSERT_EQ(session_->Load(SheetSource::kGradesFile, test::WorkedGradesFile(),
                                 QStringLiteral("/notas/curso.z--")),
                  std::nullopt);
        Grade(0, 1, kColumnJ, '1');
        Grade(0, 1, kColumnJ, '2');
        ASSERT_EQ(Journals().size(), 1) << name;
        end(*session_);
        EXPECT_TRUE(Entries().isEmpty()) << name;
        EXPECT_TRUE(journal_->CurrentPath().isEmpty()) << name;
    }
}

// A program stopped any other way leaves its journal, which the next run finds with every
// grade in it.
TEST_F(RecoveryJournalTest, OutlivesTheProgramAndTheNextRunFindsIt) {
    Grade(0, 1, kColumnJ, '1');
    Grade(1, 1, kColumnP, '0');
    const SessionState graded = session_->State();
    Start();
    EXPECT_EQ(Journals().size(), 1);
    std::vector<UnfinishedJournal> found = journal_->FindUnfinished();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_FALSE(found[0].IsDamaged());
    EXPECT_EQ(found[0].contents.Unsaved(), 2);
    EXPECT_EQ(ReplayJournal(found[0].contents), graded);
}

TEST_F(RecoveryJournalTest, AJournalOfARunningProgramIsNotOffered) {
    Grade(0, 1, kColumnJ, '1');
    EXPECT_TRUE(FoundByAnotherRun().empty());
    EXPECT_EQ(Journals().size(), 1);
}

// Whatever a lock file says, only a running program's hold on it hides its journal: one that
// names this very process (a killed program's next start often gets the same process id), or
// one that cannot be opened at all, hides nothing.
TEST_F(RecoveryJournalTest, OnlyARunningProgramsHoldHidesAJournal) {
    Grade(0, 1, kColumnJ, '1');
    const QString name = Journals()[0];
    Start();
    const QString lock = PathOf(name + ".lock");
    ASSERT_TRUE(QFile::remove(lock));
    Write(name + ".lock", QStringLiteral("%1\nvorgicaciones\n%2\n")
                              .arg(QCoreApplication::applicationPid())
                              .arg(QSysInfo::machineHostName())
                              .toStdString());
    EXPECT_EQ(FoundByAnotherRun().size(), 1u) << "a lock naming this process";

    ASSERT_TRUE(QFile::remove(lock));
#ifdef _WIN32
    ASSERT_TRUE(QDir(folder_.path()).mkdir(name + ".lock"));  // a folder is opened as no file
#else
    ASSERT_TRUE(QFile::link(PathOf("no/existe/candado"), lock));  // nor made, nor opened
#endif
    const std::vector<UnfinishedJournal> found = FoundByAnotherRun();
    ASSERT_EQ(found.size(), 1u) << "a lock that cannot be checked";
    EXPECT_EQ(found[0].contents.Unsaved(), 1);
}

TEST_F(RecoveryJournalTest, AJournalThatIsNoJournalIsKeptAsideAndNeverDeleted) {
    const Text garbage = "no es un diario";
    Write("viejo.diario", garbage);
    std::vector<UnfinishedJournal> found = FoundByAnotherRun();
    ASSERT_EQ(found.size(), 1u);
    ASSERT_TRUE(found[0].IsDamaged());
    EXPECT_FALSE(found[0].CanRestore());
    EXPECT_EQ(found[0].aside, PathOf("viejo.diario.ilegible"));
    EXPECT_EQ(Bytes("viejo.diario.ilegible"), garbage);
    EXPECT_TRUE(FoundByAnotherRun().empty());  // reported once
    EXPECT_EQ(Entries(), QStringList{"viejo.diario.ilegible"});
}

// The changes a new user tried on a journal of eight grades: each is damage, told and kept aside
// as it is, with what could be read before it offered; none is deleted.
TEST_F(RecoveryJournalTest, ADamagedJournalIsToldAndWhatCouldBeReadIsOffered) {
    GradeEight();
    const QString name = Journals()[0];
    const Text whole = Bytes(name);
    const std::size_t start = whole.size() - 8 * kGradeRecordSize;
    const auto flipped = [&](std::size_t at) {
        Text bytes = whole;
        bytes[at] = static_cast<char>(bytes[at] ^ 0x21);
        return bytes;
    };
    Start();
    const std::vector<std::tuple<const char*, Text, int>> cases = {
        {"the start record's length", flipped(9), 0},
        {"a grade record's length", flipped(start + 5 * kGradeRecordSize), 5},
        {"next to the signature", flipped(7), 0},
        {"cut inside the start record", whole.substr(0, start - 100), 0},
        {"inside grade 4 of 8", flipped(start + 3 * kGradeRecordSize + 10), 3},
    };
    for (const auto& [what, bytes, readable] : cases) {
        Write(name, bytes);
        std::vector<UnfinishedJournal> found = journal_->FindUnfinished();
        ASSERT_EQ(found.size(), 1u) << what;
        EXPECT_TRUE(found[0].IsDamaged()) << what;
        EXPECT_EQ(found[0].CanRestore(), readable > 0) << what;
        EXPECT_EQ(found[0].contents.grades.size(), static_cast<std::size_t>(readable)) << what;
        EXPECT_EQ(Bytes(name + ".ilegible"), bytes) << what;
        EXPECT_TRUE(Journals().isEmpty()) << what;
        ASSERT_TRUE(QFile::remove(PathOf(name + ".ilegible")));
    }
}

// Restored, what could be read goes at once into this run's own journal; the damaged one stays
// aside, untouched, even once the grades are saved.
TEST_F(RecoveryJournalTest, WhatIsRestoredFromADamagedJournalIsJournaledAtOnce) {
    GradeEight();
    const QString name = Journals()[0];
    Text bytes = Bytes(name);
    const std::size_t grade_4 = bytes.size() - 5 * kGradeRecordSize;
    bytes[grade_4 + 10] = static_cast<char>(bytes[grade_4 + 10] ^ 1);
    Write(name, bytes);
    Start();
    RestoreTheOnlyJournal();
    EXPECT_EQ(session_->UnsavedGrades(), 3);
    const SessionState restored = session_->State();
    Start();  // stopped again before any grade
    std::vector<UnfinishedJournal> found = journal_->FindUnfinished();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_FALSE(found[0].IsDamaged());
    EXPECT_EQ(found[0].contents.Unsaved(), 3);
    EXPECT_EQ(ReplayJournal(found[0].contents), restored);
    ReplayedJournal replayed = Replay(found[0].contents);
    session_->Restore(replayed.state, replayed.saved, replayed.history);
    journal_->Adopt(std::move(found[0]));
    session_->MarkSaved(QStringLiteral("/notas/curso.z--"));
    EXPECT_EQ(Entries(), QStringList{name + ".ilegible"});
    EXPECT_EQ(Bytes(name + ".ilegible"), bytes);
}

TEST_F(RecoveryJournalTest, AJournalWithNothingToBringBackIsDamage) {
    Write("vacio.diario", EncodeJournalStart({session_->State(), session_->Sheet(), {}, 1, {}, 0}));
    const std::vector<UnfinishedJournal> found = FoundByAnotherRun();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_TRUE(found[0].IsDamaged());
    EXPECT_EQ(Entries(), QStringList{"vacio.diario.ilegible"});
}

// A journal's first bytes go to a new file, which takes the journal's name once they are on the
// disk: one left behind by a stopped program was never relied on, and goes.
TEST_F(RecoveryJournalTest, AFirstWriteThatNeverFinishedIsRemoved) {
    Write("vorgicaciones-x.diario.nuevo", "VORGJRN\x02\x10");
    EXPECT_TRUE(FoundByAnotherRun().empty());
    EXPECT_TRUE(Entries().isEmpty());
}

// A restore begins this run's journal at once, carrying on the restored one, which then goes;
// stopped in between, the next start finds both, and offers only the newer.
TEST_F(RecoveryJournalTest, ARestoredJournalIsCarriedOnAndNeverOfferedTwice) {
    Grade(0, 1, kColumnJ, '1');
    Grade(1, 1, kColumnP, '0');
    const SessionState graded = session_->State();
    const QString old_name = Journals()[0];
    const Text old_bytes = Bytes(old_name);
    Start();
    RestoreTheOnlyJournal();
    ASSERT_EQ(Journals().size(), 1);
    const QString new_name = Journals()[0];
    EXPECT_NE(new_name, old_name);
    EXPECT_TRUE(FoundByAnotherRun().empty());  // held by this run

    Start();
    Write(old_name, old_bytes);  // as if stopped before the restored journal was removed
    std::vector<UnfinishedJournal> found = journal_->FindUnfinished();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].path, PathOf(new_name));
    EXPECT_EQ(found[0].contents.Unsaved(), 2);
    EXPECT_EQ(ReplayJournal(found[0].contents), graded);
    EXPECT_EQ(Journals(), QStringList{new_name});

    // A newer journal that is itself damaged carries nothing on: the older one is offered too.
    found.clear();
    Start();
    Write(old_name, old_bytes);
    Write(new_name, Bytes(new_name).substr(0, 100));
    found = journal_->FindUnfinished();
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].IsDamaged() + found[1].IsDamaged(), 1);
}

// Undo and redo reach the journal as the codes they store: stopped after them, the next run
// restores the state they left and the whole history, so that Ctrl+Z goes on, newest first, as
// if the program had never stopped.
TEST_F(RecoveryJournalTest, UndoAndRedoAreJournaledAndTheHistoryComesBack) {
    Grade(0, 1, kColumnJ, '1');
    ASSERT_TRUE(session_->SetGrades({1, 1}, {{kColumnR, '='}, {kColumnP, '='}, {kColumnJ, '='}}));
    Grade(1, 0, kColumnR, '2');
    ASSERT_TRUE(session_->Undo().has_value());
    ASSERT_TRUE(session_->Undo().has_value());
    ASSERT_TRUE(session_->Redo().has_value());
    const SessionState graded = session_->State();
    const GradeHistory history = session_->History();
    Start();
    RestoreTheOnlyJournal();
    EXPECT_EQ(session_->State(), graded);
    EXPECT_EQ(session_->History(), history);
    EXPECT_EQ(session_->UnsavedGrades(), 4);

    const std::optional<GradeStep> no_response = session_->Undo();
    ASSERT_TRUE(no_response.has_value());
    EXPECT_EQ(no_response->changes.size(), 3u);
    EXPECT_EQ(test::CodeAt(session_->State(), 1, 1, kColumnP), '2');  // as the file had it
    ASSERT_TRUE(session_->Undo().has_value());
    EXPECT_FALSE(session_->HasUnsavedGrades());  // back to the file as loaded
    EXPECT_TRUE(Journals().isEmpty());
    ASSERT_TRUE(session_->Redo().has_value());
    EXPECT_EQ(test::CodeAt(session_->State(), 0, 1, kColumnJ), '1');
}

// A journal that cannot be removed once its grades are saved is marked as ended, and the next
// start removes it instead of offering grades that are not lost.
TEST_F(RecoveryJournalTest, AJournalThatCouldNotBeRemovedIsNotOfferedAgain) {
    test::RecordingDisk disk;
    StartOnDisk(disk);
    QSignalSpy failed(journal_.get(), &RecoveryJournal::WriteFailed);
    Grade(0, 1, kColumnJ, '1');
    disk.fail_always["remove"] = "otro programa lo está usando";
    session_->MarkSaved(QStringLiteral("/notas/curso.zem"));
    EXPECT_EQ(failed.size(), 0);
    ASSERT_EQ(Journals().size(), 1);
    EXPECT_TRUE(DecodeJournal(Bytes(Journals()[0])).ended);
    Start();
    EXPECT_TRUE(journal_->FindUnfinished().empty());
    EXPECT_TRUE(Entries().isEmpty());

    // Neither the mark nor the removal: the grader is told that it will be offered again.
    StartOnDisk(disk);
    QSignalSpy failed_again(journal_.get(), &RecoveryJournal::WriteFailed);
    Grade(0, 1, kColumnJ, '1');
    disk.fail_next["write"] = "el disco está lleno";
    session_->MarkSaved(QStringLiteral("/notas/curso.zem"));
    ASSERT_EQ(failed_again.size(), 1);
    EXPECT_TRUE(failed_again[0][0].toString().contains(QStringLiteral("se ofrecerá de nuevo")));
    EXPECT_TRUE(failed_again[0][0].toString().contains(QStringLiteral("otro programa")));
}

// Every write of the journal is checked, and the grader is told why it failed, in Spanish.
TEST_F(RecoveryJournalTest, AFailedWriteIsToldWithItsReasonOnce) {
    test::RecordingDisk disk;
    StartOnDisk(disk);
    QSignalSpy failed(journal_.get(), &RecoveryJournal::WriteFailed);
    for (const char* step : {"write", "flush", "rename"}) {
        disk.fail_next[step] = "el disco está lleno";
        Grade(0, 1, kColumnJ, step[0] == 'w' ? '1' : step[0] == 'f' ? '2' : '3');
        EXPECT_TRUE(Journals().isEmpty()) << step;
    }
    ASSERT_EQ(failed.size(), 1);
    EXPECT_EQ(failed[0][0].toString(), QStringLiteral("el disco está lleno"));
    Grade(1, 0, kColumnR, '2');                   // written: the next failure is told again
    EXPECT_EQ(Read(Journals()[0]).Unsaved(), 2);  // two criteria differ from the loaded sheet
    disk.fail_next["flush"] = "el disco no pudo leer o escribir los datos";
    Grade(1, 0, kColumnR, '3');
    ASSERT_EQ(failed.size(), 2);
    EXPECT_EQ(failed[1][0].toString(),
              QStringLiteral("el disco no pudo leer o escribir los datos"));
}

TEST_F(RecoveryJournalTest, AFolderThatCannotBeMadeIsToldAtStart) {
    EXPECT_EQ(journal_->CheckFolder(), std::nullopt);
    Write("archivo", "x");
    GradingSession other_session;
    RecoveryJournal other(other_session, PathOf("archivo/diario"));
    const std::optional<QString> why = other.CheckFolder();
    ASSERT_TRUE(why.has_value());
    EXPECT_TRUE(why->startsWith(QStringLiteral("no se pudo crear la carpeta")))
        << why->toStdString();
    // Told at the start, it is not told again at the first grade.
    QSignalSpy failed(&other, &RecoveryJournal::WriteFailed);
    ASSERT_EQ(other_session.Load(SheetSource::kGradesFile, test::WorkedGradesFile(),
                                 QStringLiteral("/notas/curso.z--")),
              std::nullopt);
    other_session.SelectStudent(0);
    other_session.SelectSituation(1);
    ASSERT_TRUE(other_session.SetGrade({0, 1}, kColumnJ, '1'));
    EXPECT_EQ(failed.size(), 0);
}

#ifndef _WIN32
// The journal's file may not grow past its size: its next write fails as on a full disk.
TEST_F(RecoveryJournalTest, AFullDiskIsToldOnceAndTheNextJournalHoldsEveryGrade) {
    QSignalSpy failed(journal_.get(), &RecoveryJournal::WriteFailed);
    Grade(0, 1, kColumnJ, '1');
    {
        const test::FileSizeLimit limit(
            static_cast<rlim_t>(QFileInfo(journal_->CurrentPath()).size()));
        Grade(1, 1, kColumnP, '0');
        Grade(1, 0, kColumnR, '2');
    }
    ASSERT_EQ(failed.size(), 1);
    EXPECT_EQ(failed[0][0].toString(), QStringLiteral("el disco está lleno"));
    Grade(1, 0, kColumnJ, '3');
    EXPECT_EQ(failed.size(), 1);
    ASSERT_EQ(Journals().size(), 1);
    const JournalContents contents = Read(Journals()[0]);
    EXPECT_EQ(contents.Unsaved(), 4);
    EXPECT_EQ(ReplayJournal(contents), session_->State());
}
#endif

}  // namespace
}  // namespace zem
