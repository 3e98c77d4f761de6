#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <functional>
#include <memory>

#include "files/FileText.h"
#include "session/RecoveryJournal.h"
#include "support/Fixtures.h"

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
    void Start() {
        journal_.reset();
        session_ = std::make_unique<GradingSession>();
        journal_ = std::make_unique<RecoveryJournal>(*session_, folder_.path());
    }
    void Select(int student, int situation) {
        session_->SelectStudent(student);
        session_->SelectSituation(situation);
    }
    // A grade at a cell, selected first as the window does.
    void Grade(int student, int situation, Column column, char code) {
        Select(student, situation);
        ASSERT_TRUE(session_->SetGrade(student, situation, column, code));
    }
    QStringList Entries() const { return QDir(folder_.path()).entryList(QDir::Files, QDir::Name); }
    QStringList Journals() const {
        return QDir(folder_.path()).entryList({QStringLiteral("*.diario")}, QDir::Files);
    }
    JournalContents Read(const QString& name) const {
        const Parsed<Text> bytes = ReadFileText(QDir(folder_.path()).filePath(name));
        EXPECT_TRUE(bytes.ok());
        const Parsed<JournalContents> contents = DecodeJournal(bytes.ok() ? bytes.value() : "");
        EXPECT_TRUE(contents.ok());
        return contents.ok() ? contents.value() : JournalContents{};
    }
    // What another run of the program finds in the folder.
    std::vector<UnfinishedJournal> FoundByAnotherRun() {
        GradingSession other_session;
        RecoveryJournal other(other_session, folder_.path());
        return other.FindUnfinished();
    }

    QTemporaryDir folder_;
    std::unique_ptr<GradingSession> session_;
    std::unique_ptr<RecoveryJournal> journal_;
};

TEST_F(RecoveryJournalTest, NoJournalUntilAGradeChanges) {
    EXPECT_TRUE(Entries().isEmpty());
    ASSERT_FALSE(session_->SetGrade(0, 0, kColumnR, '3'));  // the code already stored
    EXPECT_TRUE(Entries().isEmpty());
    Grade(0, 1, kColumnJ, '1');
    ASSERT_EQ(Journals().size(), 1);
    EXPECT_EQ(Entries(), (QStringList{Journals()[0], Journals()[0] + ".lock"}));
    EXPECT_EQ(QDir(folder_.path()).filePath(Journals()[0]), journal_->CurrentPath());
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
    EXPECT_EQ(contents.start->earlier_unsaved, 0);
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
    EXPECT_FALSE(found[0].error.has_value());
    EXPECT_EQ(found[0].contents.Unsaved(), 2);
    EXPECT_EQ(ReplayJournal(found[0].contents), graded);
}

TEST_F(RecoveryJournalTest, AJournalOfARunningProgramIsNotOffered) {
    Grade(0, 1, kColumnJ, '1');
    EXPECT_TRUE(FoundByAnotherRun().empty());
    EXPECT_EQ(Journals().size(), 1);
}

TEST_F(RecoveryJournalTest, AnUnreadableJournalIsKeptAsideAndNeverDeleted) {
    const Text garbage = "no es un diario";
    QFile file(QDir(folder_.path()).filePath(QStringLiteral("viejo.diario")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(garbage.data(), static_cast<qint64>(garbage.size()));
    file.close();

    std::vector<UnfinishedJournal> found = FoundByAnotherRun();
    ASSERT_EQ(found.size(), 1u);
    ASSERT_TRUE(found[0].error.has_value());
    EXPECT_EQ(found[0].aside,
              QDir(folder_.path()).filePath(QStringLiteral("viejo.diario.ilegible")));
    const Parsed<Text> kept = ReadFileText(found[0].aside);
    ASSERT_TRUE(kept.ok());
    EXPECT_EQ(kept.value(), garbage);
    EXPECT_TRUE(FoundByAnotherRun().empty());  // reported once
    EXPECT_EQ(Entries(), QStringList{"viejo.diario.ilegible"});
}

TEST_F(RecoveryJournalTest, AJournalCutShortBeforeItsFirstGradeIsRemoved) {
    Grade(0, 1, kColumnJ, '1');
    const QString path = journal_->CurrentPath();
    Start();
    QFile file(path);
    ASSERT_TRUE(file.resize(file.size() - 3));  // the first grade's record was never whole
    EXPECT_TRUE(FoundByAnotherRun().empty());
    EXPECT_TRUE(Entries().isEmpty());
}

// The restored journal stays until this run's own journal holds its grades too, so that no
// moment passes with the grades in no journal.
TEST_F(RecoveryJournalTest, ARestoredJournalStaysUntilTheNewOneHoldsItsGrades) {
    Grade(0, 1, kColumnJ, '1');
    Grade(1, 1, kColumnP, '0');
    Start();
    std::vector<UnfinishedJournal> found = journal_->FindUnfinished();
    ASSERT_EQ(found.size(), 1u);
    const QString old_name = Journals()[0];
    session_->Restore(ReplayJournal(found[0].contents), found[0].contents.Unsaved());
    journal_->Adopt(std::move(found[0]));
    found.clear();
    EXPECT_TRUE(FoundByAnotherRun().empty());  // held by this run
    EXPECT_EQ(Journals(), QStringList{old_name});

    Grade(1, 0, kColumnR, '2');
    ASSERT_EQ(Journals().size(), 1);
    EXPECT_NE(Journals()[0], old_name);
    const SessionState graded = session_->State();
    Start();
    found = journal_->FindUnfinished();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].contents.Unsaved(), 3);
    EXPECT_EQ(ReplayJournal(found[0].contents), graded);
}

// Stopped while it wrote the journal that carries on from a restored one: that journal's first
// grade never became whole, so the restored journal is still there, and only it is offered.
TEST_F(RecoveryJournalTest, AJournalCutShortAfterARestoreLeavesTheRestoredOneOffered) {
    Grade(0, 1, kColumnJ, '1');
    const QString restored = journal_->CurrentPath();
    const SessionState graded = session_->State();
    Start();
    QFile cut(QDir(folder_.path()).filePath(QStringLiteral("vorgicaciones-cortado.diario")));
    ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
    const Text start = EncodeJournalStart({graded, 1, 0});
    cut.write(start.data(), static_cast<qint64>(start.size()));
    cut.close();
    std::vector<UnfinishedJournal> found = journal_->FindUnfinished();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].path, restored);
    EXPECT_FALSE(cut.exists());
}

#ifndef _WIN32
// The journal's file may not grow past its size: its next write fails as on a full disk.
TEST_F(RecoveryJournalTest, AFailedWriteIsReportedOnceAndTheNextJournalHoldsEveryGrade) {
    QSignalSpy failed(journal_.get(), &RecoveryJournal::WriteFailed);
    Grade(0, 1, kColumnJ, '1');
    {
        const test::FileSizeLimit limit(
            static_cast<rlim_t>(QFileInfo(journal_->CurrentPath()).size()));
        Grade(1, 1, kColumnP, '0');
        Grade(1, 0, kColumnR, '2');
    }
    EXPECT_EQ(failed.size(), 1);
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
