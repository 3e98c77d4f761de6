/*
 * Sends the CSV either to the standard output or to a QSaveFile. Open chooses the target, Write
 * appends, and Finish flushes or commits, in that order. After a Write fails, the first failure is
 * kept and later writes are dropped, so Finish reports that first cause. A failed file output is
 * cancelled, so the old file stays untouched.
 */
#include "tools/CsvOutput.h"

#include <QFileInfo>
#include <cerrno>
#include <cstdio>

#include "files/FileText.h"
#include "files/SystemErrors.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

namespace zem {

namespace {

// The last failure's account: the system's error number in Spanish where there is one.
std::string WhyFailed(const QFileDevice& file) {
    // Callers clear errno before the operation, so a nonzero value came from it; otherwise Qt's
    // own error text is used.
    return errno != 0 ? SystemErrorText(errno) : file.errorString().toStdString();
}

}  // namespace

// For standard output nothing is checked here; failures show up in Write or Finish.
std::optional<std::string> CsvOutput::Open(const QString& path) {
    if (path.isEmpty()) {
#ifdef _WIN32
        // The CSV's own CR LF must not become CR CR LF.
        _setmode(_fileno(stdout), _O_BINARY);
#endif
        return std::nullopt;
    }
    // The parent folder must already exist; it is not created.
    if (!QFileInfo(QFileInfo(path).absolutePath()).isDir()) {
        return "su carpeta no existe";
    }
    if (std::optional<FileError> error = NotARegularFile(path)) {
        return error->what;
    }
    // QSaveFile writes to a temporary file and puts it in place of `path` only on commit.
    file_ = std::make_unique<QSaveFile>(path);
    errno = 0;
    if (!file_->open(QIODevice::WriteOnly)) {
        return "no se puede escribir (" + WhyFailed(*file_) + ")";
    }
    return std::nullopt;
}

// After one failure nothing more is written, so the message stays the first cause.
void CsvOutput::Write(std::string_view bytes) {
    if (failure_) {
        return;
    }
    errno = 0;
    if (file_) {
        const auto size = static_cast<qint64>(bytes.size());
        if (file_->write(bytes.data(), size) != size) {
            failure_ = WhyFailed(*file_);
        }
    } else if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size()) {
        failure_ = SystemErrorText(errno);
    }
}

// Standard output is flushed only when no write failed before, so a failure is reported once, with
// its first cause.
std::optional<std::string> CsvOutput::Finish() {
    errno = 0;
    if (!file_) {
        if (!failure_ && std::fflush(stdout) != 0) {
            failure_ = SystemErrorText(errno);
        }
        if (failure_) {
            return "no se pudo escribir la salida estándar (" + *failure_ + ")";
        }
        return std::nullopt;
    }
    if (failure_) {
        // Writing is cancelled rather than committed, so a half-written CSV never replaces the
        // file.
        file_->cancelWriting();  // the old file stays as it was
    } else if (!file_->commit()) {
        failure_ = WhyFailed(*file_);
    }
    if (failure_) {
        return file_->fileName().toStdString() + ": no se pudo grabar el archivo (" + *failure_ +
               ")";
    }
    return std::nullopt;
}

}  // namespace zem
