#include "files/FileText.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "files/DurableFile.h"
#include "files/SystemErrors.h"

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#endif

namespace zem {

namespace {

// The largest file either format can describe is under 17 MB; a reader never looks past its
// last field, so the tail of anything longer is never needed and is not loaded into memory.
constexpr qint64 kLongestUsefulFile = 64 * 1024 * 1024;

FileError IoError(const char* what, const QFileDevice& file) {
    return FileError{0, std::string(what) + " (" + file.errorString().toStdString() + ")"};
}

FileError NotRegular(const QFileInfo& info) {
    return FileError{0, info.isDir() ? "es una carpeta, no un archivo"
                                     : "no es un archivo común (es una tubería, un dispositivo "
                                       "o un socket)"};
}

// Opens a regular file for reading. On POSIX the file is opened without blocking and checked
// on the descriptor itself, so a named pipe put in its place after a check cannot hang the
// window.
std::optional<FileError> OpenRegular(QFile& file, const QString& path) {
#ifdef _WIN32
    const QFileInfo info(path);
    if (info.exists() && !info.isFile()) {
        return NotRegular(info);
    }
    file.setFileName(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return IoError("no se pudo abrir el archivo", file);
    }
#else
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    struct stat status {};
    if (fd < 0 || ::fstat(fd, &status) != 0) {
        const int error = errno;
        if (fd >= 0) {
            ::close(fd);
        }
        return FileError{0, "no se pudo abrir el archivo (" + SystemErrorText(error) + ")"};
    }
    if (!S_ISREG(status.st_mode)) {
        ::close(fd);
        return NotRegular(QFileInfo(path));
    }
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return IoError("no se pudo abrir el archivo", file);
    }
#endif
    return std::nullopt;
}

}  // namespace

Parsed<Text> ReadFileText(const QString& path) {
    QFile file;
    if (std::optional<FileError> error = OpenRegular(file, path)) {
        return *error;
    }
    const QByteArray bytes = file.read(kLongestUsefulFile);
    if (file.error() != QFileDevice::NoError) {
        return IoError("no se pudo leer el archivo", file);
    }
    return Text(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

std::optional<FileError> NotARegularFile(const QString& path) {
    const QFileInfo info(path);
    if (info.exists() && !info.isFile()) {
        return NotRegular(info);
    }
    return std::nullopt;
}

std::optional<FileError> WriteFileText(const QString& path, const Text& text) {
    if (std::optional<FileError> error = NotARegularFile(path)) {
        return error;
    }
    QSaveFile file(path);
    // Unbuffered, so that a write cut short (a full disk) is seen here: a buffered write is
    // flushed at commit, where Qt may take a short write for a complete one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        return IoError("no se pudo crear el archivo", file);
    }
    const Text content = text + "\r\n";
    const qint64 size = static_cast<qint64>(content.size());
    if (file.write(content.data(), size) != size || !file.commit()) {
        const FileError error = IoError("no se pudo escribir el archivo", file);
        file.cancelWriting();
        return error;
    }
    // The commit renamed the new file over the old; the rename reaches the disk with the
    // folder, before anything (the end of the recovery journal) relies on the file being saved.
    SyncFolder(QFileInfo(path).absolutePath());
    return std::nullopt;
}

}  // namespace zem
