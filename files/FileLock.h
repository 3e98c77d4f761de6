#pragma once

#include <QString>

namespace zem {

// An exclusive lock on a file, held by an open handle: the system itself lets go of it when
// this process ends, however it ends (a kill, a crash, a power cut), so a lock is never left
// behind by a program that no longer runs, and nothing has to be written to tell whether its
// holder still runs (a full disk cannot hide a dead holder). It is not a process id: no reused
// id can make a dead holder look alive.
class FileLock {
  public:
    enum class Outcome {
        kLocked,         // this lock holds it now
        kHeldElsewhere,  // another open handle holds it: a running copy of the program
        kCannotTell,     // the file can neither be made nor opened, or the system locks nothing
    };

    FileLock() = default;
    ~FileLock() { Unlock(); }
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // Takes the lock on the file at `path` without waiting, making the file (empty) if it does
    // not exist. A lock this one holds already is let go first.
    Outcome TryLock(const QString& path);
    void Unlock();
    bool IsLocked() const;

  private:
#ifdef _WIN32
    void* handle_ = nullptr;
#else
    int fd_ = -1;
#endif
};

}  // namespace zem
