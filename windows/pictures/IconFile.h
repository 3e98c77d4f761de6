#pragma once

#include <QImage>
#include <QString>
#include <vector>

// Writes a Windows icon file holding the images as PNG entries (read by Windows Vista and
// later, and by windres). Returns false when the file cannot be written.
bool WriteIconFile(const QString& path, const std::vector<QImage>& images);
