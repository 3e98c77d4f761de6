/*
 * Builds a Windows .ico file in memory. First comes a 6-byte header, then one 16-byte entry per
 * image, then each image's PNG bytes in the same order. Each entry points at its PNG by size and
 * offset, and all the numbers are little-endian.
 */
#include "IconFile.h"

#include <QBuffer>
#include <QFile>
#include <QtEndian>

namespace {

void Append16(QByteArray& bytes, quint16 value) {
    value = qToLittleEndian(value);
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

void Append32(QByteArray& bytes, quint32 value) {
    value = qToLittleEndian(value);
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

QByteArray Png(const QImage& image) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

}  // namespace

bool WriteIconFile(const QString& path, const std::vector<QImage>& images) {
    // The header and entry sizes fix where the first image's data starts.
    constexpr quint32 kHeaderBytes = 6;
    constexpr quint32 kEntryBytes = 16;
    QByteArray head;
    Append16(head, 0);  // reserved
    Append16(head, 1);  // an icon, not a cursor
    Append16(head, static_cast<quint16>(images.size()));
    QByteArray data;
    // With two images the first PNG starts at 6 + 16 × 2 = 38, and each later one starts where the
    // one before ends.
    quint32 offset = kHeaderBytes + kEntryBytes * static_cast<quint32>(images.size());
    for (const QImage& image : images) {
        const QByteArray png = Png(image);
        // A side of 256 is written as 0: the entry's byte cannot hold it.
        head.append(static_cast<char>(image.width() & 0xFF));
        head.append(static_cast<char>(image.height() & 0xFF));
        head.append('\0');   // no palette
        head.append('\0');   // reserved
        Append16(head, 1);   // colour planes
        Append16(head, 32);  // bits per pixel
        Append32(head, static_cast<quint32>(png.size()));
        Append32(head, offset);
        offset += static_cast<quint32>(png.size());
        data.append(png);
    }
    QFile file(path);
    // The file is written in one piece, and a short write counts as failure.
    return file.open(QIODevice::WriteOnly) && file.write(head + data) == head.size() + data.size();
}
