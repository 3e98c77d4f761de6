#pragma once

#include <QFile>
#include <QString>
#include <string_view>

#include "files/Disk.h"

namespace zem {

// A file whose every write has reached the disk when the call returns, so that a crash or a
// power cut right after it loses nothing written, and which never exists with less than its
// first write.
class DurableFile {
  public:
    explicit DurableFile(Disk& disk = SystemDisk()) : disk_(disk) {}

    // Makes the file `path`, which must not exist, holding `bytes`: they are written to a new
    // file beside it (`path` + ".nuevo"), which takes the name `path` once they are on the disk.
    // The file stays open for appending. When only the last step, flushing the folder, fails,
    // the file is made and open all the same: a crash of the program cannot undo it, a power cut
    // might.
    DiskFailure Create(const QString& path, std::string_view bytes);
    // Appends `bytes` at the end. After a failure the file may end with part of them.
    DiskFailure Append(std::string_view bytes);
    // Cuts the file back to its first `size` bytes: after a failed append, to what was whole.
    bool CutBackTo(qint64 size) { return file_.resize(size); }
    void Close() { file_.close(); }
    QFile& File() { return file_; }
    bool IsOpen() const { return file_.isOpen(); }
    QString Path() const { return file_.fileName(); }

    // The name a file has while its first write is under way.
    static QString NewName(const QString& path) { return path + QStringLiteral(".nuevo"); }

  private:
    DiskFailure WriteNew(const QString& path, std::string_view bytes);

    Disk& disk_;
    QFile file_;
};

}  // namespace zem
