/*
 * Carries out the disk operations on the real disk: each returns the system's reason text on
 * failure and nothing on success. Writing, renaming, committing and removing go through Qt.
 * Flushing calls the platform directly: fsync on POSIX, and FlushFileBuffers on Windows, where
 * flushing a folder does nothing. SystemDisk hands out one shared instance.
 */
#include "files/Disk.h"

#include <QFile>
#include <QSaveFile>

#include "files/SystemErrors.h"

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace zem {

DiskFailure Disk::Write(QFileDevice& file, std::string_view bytes) {
    const auto size = static_cast<qint64>(bytes.size());
    if (file.write(bytes.data(), size) != size) {
        return LastSystemErrorText();
    }
    return std::nullopt;
}

DiskFailure Disk::Rename(const QString& from, const QString& to) {
    // Checked before renaming, so that an existing target gets its own message rather than the
    // system's text.
    if (QFile::exists(to)) {
        return std::string("ya existe un archivo con ese nombre");
    }
    if (!QFile::rename(from, to)) {
        return LastSystemErrorText();
    }
    return std::nullopt;
}

DiskFailure Disk::Commit(QSaveFile& file) {
    if (!file.commit()) {
        return LastSystemErrorText();
    }
    return std::nullopt;
}

DiskFailure Disk::Remove(const QString& path) {
    if (!QFile::remove(path)) {
        return LastSystemErrorText();
    }
    return std::nullopt;
}

#ifdef _WIN32

DiskFailure Disk::Flush(QFileDevice& file) {
    // Qt's handle is a C runtime descriptor; _get_osfhandle turns it into the Windows handle that
    // FlushFileBuffers takes.
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(file.handle()));
    if (handle == INVALID_HANDLE_VALUE || FlushFileBuffers(handle) == 0) {
        return LastSystemErrorText();
    }
    return std::nullopt;
}

// NTFS keeps its folder entries in its own journal, and Windows offers no call that flushes a
// folder without administrator rights: a created or renamed file is as safe as NTFS makes it.
DiskFailure Disk::FlushFolder(const QString&) {
    return std::nullopt;
}

#else

DiskFailure Disk::Flush(QFileDevice& file) {
    if (::fsync(file.handle()) != 0) {
        return SystemErrorText(errno);
    }
    return std::nullopt;
}

DiskFailure Disk::FlushFolder(const QString& folder) {
    const int fd =
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return SystemErrorText(errno);
    }
    const int synced = ::fsync(fd);
    // errno is saved before close, which may change it, so the reason reported is fsync's.
    const int error = errno;
    ::close(fd);
    if (synced != 0) {
        return SystemErrorText(error);
    }
    return std::nullopt;
}

#endif

Disk& SystemDisk() {
    static Disk disk;
    return disk;
}

}  // namespace zem
