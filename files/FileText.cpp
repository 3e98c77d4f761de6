#include "files/FileText.h"

#include <QFile>
#include <QSaveFile>

namespace zem {

namespace {

// The largest file either format can describe is under 17 MB; a reader never looks past its
// last field, so the tail of anything longer is never needed and is not loaded into memory.
constexpr qint64 kLongestUsefulFile = 64 * 1024 * 1024;

FileError IoError(const char* what, const QFileDevice& file) {
    return FileError{0, std::string(what) + " (" + file.errorString().toStdString() + ")"};
}

}  // namespace

Parsed<Text> ReadFileText(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return IoError("no se pudo abrir el archivo", file);
    }
    const QByteArray bytes = file.read(kLongestUsefulFile);
    if (file.error() != QFileDevice::NoError) {
        return IoError("no se pudo leer el archivo", file);
    }
    return Text(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

std::optional<FileError> WriteFileText(const QString& path, const Text& text) {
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
    return std::nullopt;
}

}  // namespace zem
