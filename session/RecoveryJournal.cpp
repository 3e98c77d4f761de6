#include "session/RecoveryJournal.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QStandardPaths>
#include <algorithm>

#include "files/FileText.h"

namespace zem {

namespace {

const QString kSuffix = QStringLiteral(".diario");
const QString kAsideSuffix = QStringLiteral(".ilegible");

// Counts the journals this process begins, so that their names differ even within a second;
// the process id keeps them apart from other runs'.
int journals_begun = 0;

std::shared_ptr<QLockFile> LockOf(const QString& journal) {
    auto lock = std::make_shared<QLockFile>(journal + QStringLiteral(".lock"));
    // A grading session lasts hours: a lock is stale only when its process is gone, never by age.
    lock->setStaleLockTime(0);
    return lock;
}

// A free name beside `path` for a journal that cannot be read.
QString AsideName(const QString& path) {
    QString aside = path + kAsideSuffix;
    for (int n = 2; QFileInfo::exists(aside); ++n) {
        aside = path + QStringLiteral(".%1").arg(n) + kAsideSuffix;
    }
    return aside;
}

}  // namespace

RecoveryJournal::RecoveryJournal(GradingSession& session, QString folder, QObject* parent)
    : QObject(parent), session_(session), folder_(std::move(folder)) {
    connect(&session_, &GradingSession::GradeChanged, this, &RecoveryJournal::OnGradeChanged);
    connect(&session_, &GradingSession::UnsavedChanged, this, &RecoveryJournal::OnUnsavedChanged);
}

RecoveryJournal::~RecoveryJournal() {
    file_.Close();
}

QString RecoveryJournal::DefaultFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) +
           QStringLiteral("/diario");
}

QString RecoveryJournal::CurrentPath() const {
    return file_.IsOpen() ? file_.Path() : QString();
}

std::vector<UnfinishedJournal> RecoveryJournal::FindUnfinished() {
    std::vector<UnfinishedJournal> found;
    const QDir folder(folder_);
    for (const QString& name : folder.entryList({QLatin1Char('*') + kSuffix}, QDir::Files)) {
        const QString path = folder.filePath(name);
        if (path == CurrentPath()) {
            continue;
        }
        if (std::optional<UnfinishedJournal> journal = Inspect(path)) {
            found.push_back(std::move(*journal));
        }
    }
    std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
        return a.contents.LastTime() > b.contents.LastTime();
    });
    return found;
}

// The journal at `path` when no running program holds it and it has grades to bring back or
// cannot be read.
std::optional<UnfinishedJournal> RecoveryJournal::Inspect(const QString& path) {
    UnfinishedJournal journal{path, LockOf(path), {}, std::nullopt, {}};
    if (!journal.lock->tryLock(0)) {
        return std::nullopt;
    }
    const Parsed<Text> bytes = ReadFileText(path);
    Parsed<JournalContents> contents =
        bytes.ok() ? DecodeJournal(bytes.value()) : Parsed<JournalContents>(bytes.error());
    if (!contents.ok()) {
        journal.error = contents.error();
        journal.aside = AsideName(path);
        if (!QFile::rename(path, journal.aside)) {
            journal.aside = path;  // left where it is, and reported again next time
        }
        SyncFolder(folder_);
        journal.lock->unlock();
        return journal;
    }
    // A journal is written whole up to its first grade in one go, and the journal it carries on
    // from is removed only after that: one cut short before its first grade holds nothing that
    // is not elsewhere.
    if (contents.value().grades.empty()) {
        RemoveDurably(path);
        journal.lock->unlock();
        return std::nullopt;
    }
    journal.contents = std::move(contents.value());
    return journal;
}

void RecoveryJournal::Adopt(UnfinishedJournal journal) {
    earlier_.push_back({journal.path, std::move(journal.lock)});
}

void RecoveryJournal::Remove(UnfinishedJournal& journal) {
    RemoveDurably(journal.path);
    journal.lock->unlock();
}

void RecoveryJournal::OnGradeChanged(int student, int situation, Column column, char before) {
    const SheetIndex& index = session_.Index();
    const int row = index.students[student].datum;
    const int position = index.situations[situation].datum;
    const JournalGrade grade{student, situation, column,
                             session_.Sheet().tblEstudiantes[row][column][position],
                             QDateTime::currentMSecsSinceEpoch()};
    if (file_.IsOpen()) {
        Append(grade);
    } else if (Begin(grade, before)) {
        for (Held& earlier : earlier_) {
            RemoveDurably(earlier.path);
        }
        earlier_.clear();
    }
}

void RecoveryJournal::OnUnsavedChanged(bool unsaved) {
    if (!unsaved) {
        End();
    }
}

// A new journal: the state the grade was stored into, then the grade, in one write.
bool RecoveryJournal::Begin(const JournalGrade& grade, char before) {
    QDir().mkpath(folder_);
    const QString path = QDir(folder_).filePath(
        QStringLiteral("vorgicaciones-%1-%2-%3")
            .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")))
            .arg(QCoreApplication::applicationPid())
            .arg(++journals_begun) +
        kSuffix);
    lock_ = LockOf(path);
    if (!lock_->tryLock(0)) {
        lock_.reset();
        ReportFailure(QStringLiteral("no se pudo crear %1.lock").arg(path));
        return false;
    }
    JournalStart start{session_.State(), session_.UnsavedGrades() - 1, grade.time_ms};
    const SheetIndex& index = start.state.index;
    start.state.sheet.tblEstudiantes[index.students[grade.student].datum][grade.column]
                                    [index.situations[grade.situation].datum] = before;
    if (const std::optional<QString> error =
            file_.Create(path, EncodeJournalStart(start) + EncodeJournalGrade(grade))) {
        if (file_.IsOpen()) {
            file_.Close();
            QFile::remove(path);
        }
        lock_.reset();
        ReportFailure(*error);
        return false;
    }
    failing_ = false;
    return true;
}

void RecoveryJournal::Append(const JournalGrade& grade) {
    if (const std::optional<QString> error = file_.Append(EncodeJournalGrade(grade))) {
        // Whatever was whole in it stays, until a new journal holds this grade and the rest.
        earlier_.push_back({file_.Path(), std::move(lock_)});
        file_.Close();
        ReportFailure(*error);
        return;
    }
    failing_ = false;
}

void RecoveryJournal::End() {
    if (file_.IsOpen()) {
        file_.Close();
        RemoveDurably(file_.Path());
    }
    lock_.reset();
    for (Held& earlier : earlier_) {
        RemoveDurably(earlier.path);
    }
    earlier_.clear();
}

void RecoveryJournal::ReportFailure(const QString& why) {
    if (!failing_) {
        failing_ = true;
        emit WriteFailed(why);
    }
}

}  // namespace zem
