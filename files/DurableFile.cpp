#include "files/DurableFile.h"

#include <QFileInfo>

#include "files/SystemErrors.h"

namespace zem {

DiskFailure DurableFile::Create(const QString& path, std::string_view bytes) {
    file_.close();
    if (DiskFailure failure = WriteNew(NewName(path), bytes)) {
        // A new file left behind holds nothing anybody relied on; the next start removes it.
        static_cast<void>(disk_.Remove(NewName(path)));
        return failure;
    }
    if (DiskFailure failure = disk_.Rename(NewName(path), path)) {
        static_cast<void>(disk_.Remove(NewName(path)));
        return failure;
    }
    const DiskFailure unflushed = disk_.FlushFolder(QFileInfo(path).absolutePath());
    file_.setFileName(path);
    // Unbuffered, so that a write cut short (a full disk) is seen at once.
    if (!file_.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) {
        return LastSystemErrorText();
    }
    return unflushed;
}

DiskFailure DurableFile::WriteNew(const QString& path, std::string_view bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered)) {
        return LastSystemErrorText();
    }
    if (DiskFailure failure = disk_.Write(file, bytes)) {
        return failure;
    }
    return disk_.Flush(file);
}

DiskFailure DurableFile::Append(std::string_view bytes) {
    if (DiskFailure failure = disk_.Write(file_, bytes)) {
        return failure;
    }
    return disk_.Flush(file_);
}

}  // namespace zem
