#include "session/RecoveryJournal.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSet>
#include <QStandardPaths>
#include <algorithm>

#include "files/FileText.h"
#include "files/SystemErrors.h"

namespace zem {

namespace {

const QString kSuffix = QStringLiteral(".diario");
const QString kAsideSuffix = QStringLiteral(".ilegible");

QString LockPath(const QString& journal) {
    return journal + QStringLiteral(".lock");
}

QString NameOf(const QString& path) {
    return QFileInfo(path).fileName();
}

// A new journal's name: when it began, and a random part, since neither a time nor a process id
// alone keeps two runs apart (a killed program's next start may get the same id).
QString NewJournalName() {
    return QStringLiteral("vorgicaciones-%1-%2-%3")
               .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")))
               .arg(QCoreApplication::applicationPid())
               .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0')) +
           kSuffix;
}

// A free name beside `path` for a damaged journal.
QString AsideName(const QString& path) {
    QString aside = path + kAsideSuffix;
    for (int n = 2; QFileInfo::exists(aside); ++n) {
        aside = path + QStringLiteral(".%1").arg(n) + kAsideSuffix;
    }
    return aside;
}

std::string Signature(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.read(8).toStdString() : std::string();
}

QString Spanish(const std::string& text) {
    return QString::fromStdString(text);
}

// The records of a step's changes, in the order they were applied: the first says how the step
// came, the others that they belong to it.
Text RecordsOf(const GradeStep& step, StepKind kind, std::int64_t now) {
    Text records;
    auto record_kind = static_cast<RecordKind>(kind);
    for (const GradeChange& change : step.changes) {
        records += EncodeJournalGrade(
            {change.student, change.situation, change.column, change.after, now, record_kind});
        record_kind = RecordKind::kSameStep;
    }
    return records;
}

// What the session was before the step: its codes back, and its history one move back.
JournalStart StartBefore(const GradingSession& session, const GradeStep& step, StepKind kind,
                         std::int64_t now) {
    JournalStart start{session.State(), session.SavedSheet(), session.History(), now, {}};
    const SheetIndex& index = start.state.index;
    for (auto change = step.changes.rbegin(); change != step.changes.rend(); ++change) {
        start.state.sheet.tblEstudiantes[index.students[change->student].datum][change->column]
                                        [index.situations[change->situation].datum] =
            change->before;
    }
    std::vector<GradeStep> steps = start.history.Steps();
    std::size_t standing = start.history.Standing();
    if (kind == StepKind::kNew) {
        steps.pop_back();
        --standing;
    } else if (kind == StepKind::kUndo) {
        ++standing;
    } else {
        --standing;
    }
    start.history = GradeHistory(std::move(steps), standing);
    return start;
}

}  // namespace

RecoveryJournal::RecoveryJournal(GradingSession& session, QString folder, Disk& disk,
                                 QObject* parent)
    : QObject(parent), session_(session), folder_(std::move(folder)), disk_(disk), file_(disk) {
    connect(&session_, &GradingSession::GradesChanged, this, &RecoveryJournal::OnGradesChanged);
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

std::optional<QString> RecoveryJournal::CheckFolder() {
    std::optional<QString> why;
    if (!QDir().mkpath(folder_)) {
        why =
            QStringLiteral("no se pudo crear la carpeta (%1)").arg(Spanish(LastSystemErrorText()));
    } else {
        QFile probe(QDir(folder_).filePath(
            QStringLiteral(".prueba-%1")
                .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'))));
        if (!probe.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            why = QStringLiteral("no se puede escribir en la carpeta (%1)")
                      .arg(Spanish(LastSystemErrorText()));
        } else {
            probe.close();
            // A probe that stays is an empty hidden file, which nothing reads.
            static_cast<void>(disk_.Remove(probe.fileName()));
        }
    }
    failing_ = why.has_value();
    return why;
}

std::vector<UnfinishedJournal> RecoveryJournal::FindUnfinished() {
    RemoveUnfinishedFirstWrites();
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
    Settle(found);
    std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
        return a.contents.LastTime() > b.contents.LastTime();
    });
    return found;
}

// A journal's first write goes to a new file that takes the journal's name once it is on the
// disk. One left behind by a program that is gone was cut short before the click that stored its
// first grade returned: nothing in it was promised.
void RecoveryJournal::RemoveUnfinishedFirstWrites() {
    const QDir folder(folder_);
    const QString pattern = QLatin1Char('*') + DurableFile::NewName(kSuffix);
    for (const QString& name : folder.entryList({pattern}, QDir::Files)) {
        const QString path = folder.filePath(name);
        const QString journal = path.left(path.size() - DurableFile::NewName({}).size());
        FileLock lock;
        if (lock.TryLock(LockPath(journal)) == FileLock::Outcome::kLocked && !disk_.Remove(path)) {
            // Left, it would only be tried again at the next start.
            static_cast<void>(disk_.Remove(LockPath(journal)));
        }
    }
}

// The journal at `path` unless a running program holds it, with what could be read of it.
std::optional<UnfinishedJournal> RecoveryJournal::Inspect(const QString& path) {
    auto lock = std::make_shared<FileLock>();
    // A lock that cannot be checked never hides a journal: its program may be gone.
    if (lock->TryLock(LockPath(path)) == FileLock::Outcome::kHeldElsewhere) {
        return std::nullopt;
    }
    UnfinishedJournal journal{path, std::move(lock), {}, {}};
    const Parsed<Text> bytes = ReadFileText(path);
    if (bytes.ok()) {
        journal.contents = DecodeJournal(bytes.value());
    } else {
        journal.contents.damage = bytes.error();
    }
    return journal;
}

// Journals that ended, or whose grades a newer journal carries on (a restore stopped before it
// removed them), are removed; damaged ones, and ones with nothing to bring back, which no run of
// the program leaves, are moved aside and kept for the grader to be told.
void RecoveryJournal::Settle(std::vector<UnfinishedJournal>& found) {
    QSet<QString> carried_on;
    for (const UnfinishedJournal& journal : found) {
        if (!journal.IsDamaged() && journal.contents.start) {
            for (const std::string& name : journal.contents.start->continues) {
                carried_on.insert(QString::fromStdString(name));
            }
        }
    }
    std::erase_if(found, [&](UnfinishedJournal& journal) {
        const bool carried = carried_on.contains(NameOf(journal.path));
        if (!journal.IsDamaged() && (journal.contents.ended || carried)) {
            QFile file(journal.path);
            // One that cannot be removed now is found again at the next start.
            static_cast<void>(Finish(journal.path, file));
            return true;
        }
        if (!journal.IsDamaged() && !journal.CanRestore()) {
            journal.contents.damage = FileError{0, "no tiene ninguna vorgicación"};
        }
        if (journal.IsDamaged()) {
            MoveAside(journal);
        }
        return carried;
    });
}

void RecoveryJournal::MoveAside(UnfinishedJournal& journal) {
    journal.aside = AsideName(journal.path);
    if (disk_.Rename(journal.path, journal.aside)) {
        journal.aside = journal.path;  // left where it is, and reported again next time
        return;
    }
    // Should the new name not reach the disk, the next start finds it and tells the grader again.
    static_cast<void>(disk_.FlushFolder(folder_));
    static_cast<void>(disk_.Remove(LockPath(journal.path)));
    journal.lock->Unlock();
}

void RecoveryJournal::Adopt(UnfinishedJournal journal) {
    if (!journal.IsDamaged()) {
        earlier_.push_back({journal.path, std::move(journal.lock)});
    }
    const JournalStart start{session_.State(),
                             session_.SavedSheet(),
                             session_.History(),
                             QDateTime::currentMSecsSinceEpoch(),
                             {}};
    Begin(start, {});
}

DiskFailure RecoveryJournal::Remove(UnfinishedJournal& journal) {
    if (journal.IsDamaged()) {
        return std::nullopt;  // it stays aside
    }
    QFile file(journal.path);
    const DiskFailure failure = Finish(journal.path, file);
    journal.lock->Unlock();
    return failure;
}

void RecoveryJournal::OnGradesChanged(const GradeStep& step, StepKind kind) {
    const std::int64_t now = QDateTime::currentMSecsSinceEpoch();
    const Text records = RecordsOf(step, kind, now);
    if (file_.IsOpen()) {
        Append(records);
    } else if (session_.HasUnsavedGrades()) {
        // A new journal: the state the step was applied to, then the step, in one write.
        Begin(StartBefore(session_, step, kind, now), records);
    }
}

void RecoveryJournal::OnUnsavedChanged(bool unsaved) {
    if (!unsaved) {
        End();
    }
}

// Makes this run's journal, which carries on the grades of the earlier ones: once it is on the
// disk, they are removed.
bool RecoveryJournal::Begin(const JournalStart& start, const Text& first_grade) {
    if (!QDir().mkpath(folder_)) {
        ReportFailure(QStringLiteral("no se pudo crear la carpeta %1 (%2)")
                          .arg(QDir::toNativeSeparators(folder_), Spanish(LastSystemErrorText())));
        return false;
    }
    const QString path = QDir(folder_).filePath(NewJournalName());
    auto lock = std::make_shared<FileLock>();
    // Without a lock (a folder where the system locks nothing) the journal is still written: a
    // second copy of the program might offer it, but no grade is lost.
    lock->TryLock(LockPath(path));
    JournalStart carrying_on = start;
    for (const Held& earlier : earlier_) {
        carrying_on.continues.push_back(NameOf(earlier.path).toStdString());
    }
    const Text bytes = EncodeJournalStart(carrying_on) + first_grade;
    const DiskFailure failure = file_.Create(path, bytes);
    if (!file_.IsOpen()) {
        lock.reset();
        static_cast<void>(disk_.Remove(LockPath(path)));  // an empty lock file harms nothing
        ReportFailure(Spanish(*failure));
        return false;
    }
    lock_ = std::move(lock);
    written_ = bytes.size();
    if (failure) {
        ReportFailure(Spanish(*failure));
    } else {
        failing_ = false;
    }
    for (Held& earlier : earlier_) {
        QFile file(earlier.path);
        // One that stays is carried on by this journal, and the next start removes it.
        static_cast<void>(Finish(earlier.path, file));
    }
    earlier_.clear();
    return true;
}

void RecoveryJournal::Append(const Text& bytes) {
    if (const DiskFailure failure = file_.Append(bytes)) {
        // Cut back to its whole records, the journal stays until a new one holds this grade and
        // the rest; should the cut fail, what follows them is the trace of a failed write.
        static_cast<void>(file_.CutBackTo(written_));
        earlier_.push_back({file_.Path(), std::move(lock_)});
        file_.Close();
        ReportFailure(Spanish(*failure));
        return;
    }
    written_ += bytes.size();
    failing_ = false;
}

void RecoveryJournal::End() {
    std::optional<std::string> failure;
    if (file_.IsOpen()) {
        failure = Finish(file_.Path(), file_.File());
    }
    lock_.reset();
    for (Held& earlier : earlier_) {
        QFile file(earlier.path);
        if (DiskFailure earlier_failure = Finish(earlier.path, file)) {
            failure = earlier_failure;
        }
    }
    earlier_.clear();
    if (failure) {
        ReportFailure(QStringLiteral("no se pudo terminar el diario, que se ofrecerá de nuevo al "
                                     "empezar (%1)")
                          .arg(Spanish(*failure)));
    }
}

// Ends the journal at `path`: a record that says it ended, then its removal. Either one keeps it
// from being offered again; the failure is returned only when both failed.
DiskFailure RecoveryJournal::Finish(const QString& path, QFile& file) {
    const std::string signature = Signature(path);
    if (!file.isOpen()) {
        file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered);
    }
    DiskFailure marked = file.isOpen() ? std::nullopt : DiskFailure(LastSystemErrorText());
    if (!marked) {
        marked =
            disk_.Write(file, EncodeJournalEnd(QDateTime::currentMSecsSinceEpoch(), signature));
    }
    if (!marked) {
        marked = disk_.Flush(file);
    }
    file.close();
    DiskFailure removed = disk_.Remove(path);
    if (!removed) {
        removed = disk_.FlushFolder(QFileInfo(path).absolutePath());
        // An empty lock file harms nothing.
        static_cast<void>(disk_.Remove(LockPath(path)));
    }
    return marked && removed ? removed : std::nullopt;
}

void RecoveryJournal::ReportFailure(const QString& why) {
    if (!failing_) {
        failing_ = true;
        emit WriteFailed(why);
    }
}

}  // namespace zem
