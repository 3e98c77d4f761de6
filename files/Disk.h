#pragma once

#include <QString>
#include <optional>
#include <string>
#include <string_view>

class QFileDevice;
class QSaveFile;

namespace zem {

// Why a disk operation failed, in Spanish; nothing when it succeeded.
using DiskFailure = std::optional<std::string>;

// The operations by which the program's files reach the disk and leave it. Whatever must
// survive a crash or a power cut goes through them in this order: write, flush the file's data,
// rename it into place, flush the folder's entries; only then does anything rely on it. This
// class does them on the real disk; tests put a recording double in its place, to see the order
// and to make any step fail.
class Disk {
  public:
    virtual ~Disk() = default;

    // Writes all of `bytes` to an open unbuffered file: a short write is a failure.
    virtual DiskFailure Write(QFileDevice& file, std::string_view bytes);
    // Makes what was written to an open file reach the disk (fsync, FlushFileBuffers).
    virtual DiskFailure Flush(QFileDevice& file);
    // Makes a folder's entries (a file created, renamed or removed in it) reach the disk.
    virtual DiskFailure FlushFolder(const QString& folder);
    // Gives a closed file a new name in the same folder; fails when the new name exists.
    virtual DiskFailure Rename(const QString& from, const QString& to);
    // Renames a save file's new content over its target, which is replaced whole or not at all.
    virtual DiskFailure Commit(QSaveFile& file);
    virtual DiskFailure Remove(const QString& path);
};

// The real disk.
Disk& SystemDisk();

}  // namespace zem
