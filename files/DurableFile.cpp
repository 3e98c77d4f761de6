#include "files/DurableFile.h"

#include <QFileInfo>

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace zem {

namespace {

std::optional<QString> WriteAll(QFile& file, std::string_view bytes) {
    const auto size = static_cast<qint64>(bytes.size());
    if (file.write(bytes.data(), size) != size) {
        return file.errorString();
    }
    if (!SyncToDisk(file)) {
        return QStringLiteral("no llegó al disco");
    }
    return std::nullopt;
}

}  // namespace

std::optional<QString> DurableFile::Create(const QString& path, std::string_view bytes) {
    file_.close();
    file_.setFileName(path);
    // Unbuffered, so that a write cut short (a full disk) is seen at once.
    if (!file_.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered)) {
        return file_.errorString();
    }
    if (std::optional<QString> error = WriteAll(file_, bytes)) {
        return error;
    }
    if (!SyncFolder(QFileInfo(path).absolutePath())) {
        return QStringLiteral("la carpeta no llegó al disco");
    }
    return std::nullopt;
}

std::optional<QString> DurableFile::Append(std::string_view bytes) {
    return WriteAll(file_, bytes);
}

#ifdef _WIN32

bool SyncToDisk(QFile& file) {
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(file.handle()));
    return handle != INVALID_HANDLE_VALUE && FlushFileBuffers(handle) != 0;
}

// NTFS keeps its folder entries in its own journal, and Windows offers no call that flushes a
// folder without administrator rights: a created or renamed file is as safe as NTFS makes it.
bool SyncFolder(const QString&) {
    return true;
}

#else

bool SyncToDisk(QFile& file) {
    return ::fsync(file.handle()) == 0;
}

bool SyncFolder(const QString& folder) {
    const int fd =
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

#endif

bool RemoveDurably(const QString& path) {
    return QFile::remove(path) && SyncFolder(QFileInfo(path).absolutePath());
}

}  // namespace zem
