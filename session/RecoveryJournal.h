#pragma once

#include <QLockFile>
#include <QObject>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

#include "files/DurableFile.h"
#include "session/GradingSession.h"
#include "session/JournalFormat.h"

namespace zem {

// A journal left by an earlier run whose program is no longer running. This run holds its lock
// from the moment it is found, so no other copy of the program offers it at the same time.
struct UnfinishedJournal {
    QString path;
    std::shared_ptr<QLockFile> lock;
    JournalContents contents;
    std::optional<FileError> error;  // why it cannot be read: it was moved to `aside`
    QString aside;
};

// The recovery journal: every grade the session stores reaches the disk before the click's
// handler returns, after the whole state the grades were stored into. It ends only when the
// grades leave the session with the grader's say-so (saved, reset, or given up on ending);
// anything else that stops the program leaves it for the next start to offer.
class RecoveryJournal : public QObject {
    Q_OBJECT

  public:
    // Journals live in `folder`, one per run that stored unsaved grades, each beside a lock that
    // says which process writes it.
    RecoveryJournal(GradingSession& session, QString folder, QObject* parent = nullptr);
    // Closes the journal and keeps it: only the grader's say-so ends it.
    ~RecoveryJournal() override;

    // The journal folder of the user's application data.
    static QString DefaultFolder();

    // The journals of runs that are no longer running, the most recent first. Unreadable ones
    // are moved aside (never deleted) and listed with their error; journals with no grade to
    // bring back are removed.
    std::vector<UnfinishedJournal> FindUnfinished();
    // The session was restored from `journal`: it stays until this run's own journal holds the
    // same grades, or the grader ends them.
    void Adopt(UnfinishedJournal journal);
    // The grader gave up the journal's grades.
    static void Remove(UnfinishedJournal& journal);

    // The journal this run writes, or an empty text before its first unsaved grade.
    QString CurrentPath() const;

  signals:
    // A grade could not be journaled; emitted once until a write succeeds again.
    void WriteFailed(const QString& why);

  private:
    struct Held {
        QString path;
        std::shared_ptr<QLockFile> lock;
    };

    void OnGradeChanged(int student, int situation, Column column, char before);
    void OnUnsavedChanged(bool unsaved);
    bool Begin(const JournalGrade& grade, char before);
    void Append(const JournalGrade& grade);
    void End();
    void ReportFailure(const QString& why);
    std::optional<UnfinishedJournal> Inspect(const QString& path);

    GradingSession& session_;
    QString folder_;
    DurableFile file_;
    std::shared_ptr<QLockFile> lock_;
    std::vector<Held> earlier_;  // journals whose grades this run's journal does not hold yet
    int journals_begun_ = 0;     // keeps the names of this run's journals apart
    bool failing_ = false;
};

}  // namespace zem
