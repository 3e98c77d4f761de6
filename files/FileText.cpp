#include "files/FileText.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <cerrno>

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

// What went wrong, in Spanish: the reason the last failed system call left.
FileError SystemError(const char* what) {
    return FileError{0, std::string(what) + " (" + LastSystemErrorText() + ")"};
}

// What keeps a file from being written at `path`, found before trying, so that the grader reads
// what to mend: a folder that does not exist or takes no new file, a read-only file.
std::optional<FileError> CannotWriteAt(const QString& path) {
    const QFileInfo info(path);
    const QFileInfo folder(info.absolutePath());
    if (!folder.isDir()) {
        return FileError{0, "no se pudo grabar el archivo (la carpeta no existe)"};
    }
#ifndef _WIN32
    if (::access(QFile::encodeName(folder.absoluteFilePath()).constData(), W_OK) != 0) {
        return FileError{0, "no se puede grabar en la carpeta (" + SystemErrorText(errno) + ")"};
    }
    if (info.exists() && ::access(QFile::encodeName(path).constData(), W_OK) != 0) {
        const int error = errno;
        return FileError{
            0, "no se puede grabar el archivo (" +
                   (error == EACCES ? std::string("es de sólo lectura") : SystemErrorText(error)) +
                   ")"};
    }
#endif
    return std::nullopt;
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
    if (!info.exists()) {
        return FileError{0, "no se pudo abrir el archivo (no existe)"};
    }
    if (!info.isFile()) {
        return NotRegular(info);
    }
    file.setFileName(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return SystemError("no se pudo abrir el archivo");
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
        const FileError error = SystemError("no se pudo abrir el archivo");
        ::close(fd);
        return error;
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
    // Read straight into the text, no more than the file holds: a buffer of the largest size
    // for every file would cost more than reading it (the coordinator's program reads
    // thousands).
    Text text(static_cast<std::size_t>(std::clamp<qint64>(file.size(), 0, kLongestUsefulFile)),
              '\0');
    qint64 read = 0;
    while (read < static_cast<qint64>(text.size())) {
        const qint64 got = file.read(text.data() + read, static_cast<qint64>(text.size()) - read);
        if (got < 0) {
            return SystemError("no se pudo leer el archivo");
        }
        if (got == 0) {
            break;  // the file became shorter while it was read
        }
        read += got;
    }
    text.resize(static_cast<std::size_t>(read));
    return text;
}

std::optional<FileError> NotARegularFile(const QString& path) {
    const QFileInfo info(path);
    if (info.exists() && !info.isFile()) {
        return NotRegular(info);
    }
    return std::nullopt;
}

std::optional<FileError> WriteFileBytes(const QString& path, std::string_view bytes, Disk& disk) {
    if (std::optional<FileError> error = NotARegularFile(path)) {
        return error;
    }
    if (std::optional<FileError> error = CannotWriteAt(path)) {
        return error;
    }
    QSaveFile file(path);
    // Unbuffered, so that a write cut short (a full disk) is seen here: a buffered write is
    // flushed at commit, where Qt may take a short write for a complete one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        return SystemError("no se pudo crear el archivo");
    }
    // The data reaches the disk before the new file takes the old one's name, and the new name
    // reaches it before anything (the end of the recovery journal) relies on the file being
    // saved. Qt's own commit also syncs, but ignores a failure to.
    DiskFailure failure = disk.Write(file, bytes);
    if (!failure) {
        failure = disk.Flush(file);
    }
    if (failure) {
        file.cancelWriting();
        return FileError{0, "no se pudo escribir el archivo (" + *failure + ")"};
    }
    if (failure = disk.Commit(file); failure) {
        return FileError{0, "no se pudo escribir el archivo (" + *failure + ")"};
    }
    if (failure = disk.FlushFolder(QFileInfo(path).absolutePath()); failure) {
        return FileError{0,
                         "el archivo quedó escrito, pero no se pudo asegurar que llegue al "
                         "disco (" +
                             *failure + ")"};
    }
    return std::nullopt;
}

std::optional<FileError> WriteFileText(const QString& path, const Text& text, Disk& disk) {
    return WriteFileBytes(path, text + "\r\n", disk);
}

}  // namespace zem
