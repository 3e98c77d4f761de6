#pragma once

#include <QObject>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

#include "files/Disk.h"
#include "files/DurableFile.h"
#include "files/FileLock.h"
#include "session/GradingSession.h"
#include "session/JournalFormat.h"

namespace zem {

// A journal left by an earlier run whose program is no longer running (or whose lock cannot be
// checked). This run holds its lock from the moment it is found, so no other copy of the program
// offers it at the same time.
struct UnfinishedJournal {
    QString path;
    std::shared_ptr<FileLock> lock;
    JournalContents contents;  // what could be read of it
    // A damaged journal is moved aside, to this name, and kept: never deleted by the program.
    // Empty for a journal that is not damaged; the journal's own name when it could not be moved.
    QString aside;

    bool IsDamaged() const { return contents.damage.has_value(); }
    // Whether what could be read holds grades to bring back.
    bool CanRestore() const { return contents.start && contents.Unsaved() > 0; }
};

// The recovery journal: every grade the session stores reaches the disk before the click's
// handler returns, after the whole state the grades were stored into. It ends only when the
// grades leave the session with the grader's say-so (saved, reset, or given up on ending);
// anything else that stops the program leaves it for the next start to offer.
class RecoveryJournal : public QObject {
    Q_OBJECT

  public:
    // Journals live in `folder`, one per run that stored unsaved grades, each beside a lock
    // file that the running program holds.
    RecoveryJournal(GradingSession& session, QString folder, Disk& disk = SystemDisk(),
                    QObject* parent = nullptr);
    // Closes the journal and keeps it: only the grader's say-so ends it.
    ~RecoveryJournal() override;

    // The journal folder of the user's application data.
    static QString DefaultFolder();
    QString Folder() const { return folder_; }

    // Why no journal could be kept in the folder (it cannot be made, or nothing can be written
    // in it), or nothing. After a failure the first grade does not report it again.
    std::optional<QString> CheckFolder();

    // The journals of runs that are no longer running, the most recent first: those with grades
    // to bring back, and the damaged ones, moved aside (never deleted). Journals that ended with
    // the grader's say-so, or whose grades a newer journal carries on, are removed; a first
    // write that never finished holds nothing anybody relied on and is removed too.
    std::vector<UnfinishedJournal> FindUnfinished();
    // The session was restored from `journal`: this run's own journal begins at once from the
    // restored state, and then the restored journal, which it carries on, is removed. A damaged
    // one stays aside.
    void Adopt(UnfinishedJournal journal);
    // The grader gave up the journal's grades. Returns why it could not be ended, or nothing; a
    // damaged journal stays aside.
    DiskFailure Remove(UnfinishedJournal& journal);

    // The journal this run writes, or an empty text before its first unsaved grade.
    QString CurrentPath() const;

  signals:
    // A grade could not be journaled, or a journal could not be ended; `why` in Spanish. Emitted
    // once until a write succeeds again.
    void WriteFailed(const QString& why);

  private:
    struct Held {
        QString path;
        std::shared_ptr<FileLock> lock;
    };

    void OnGradesChanged(const GradeStep& step, StepKind kind);
    void OnUnsavedChanged(bool unsaved);
    bool Begin(const JournalStart& start, const Text& first_grade);
    void Append(const Text& records);
    void End();
    DiskFailure Finish(const QString& path, QFile& file);
    void ReportFailure(const QString& why);
    std::optional<UnfinishedJournal> Inspect(const QString& path);
    void RemoveUnfinishedFirstWrites();
    void Settle(std::vector<UnfinishedJournal>& found);
    void MoveAside(UnfinishedJournal& journal);

    GradingSession& session_;
    QString folder_;
    Disk& disk_;
    DurableFile file_;
    std::shared_ptr<FileLock> lock_;
    std::size_t written_ = 0;    // the bytes of this run's journal that are whole on the disk
    std::vector<Held> earlier_;  // journals whose grades this run's journal does not hold yet
    bool failing_ = false;
};

}  // namespace zem
