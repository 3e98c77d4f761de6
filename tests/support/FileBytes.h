#pragma once

#include <QFile>
#include <QString>

#include "sheet/GradeSheet.h"

namespace zem::test {

// A file's bytes as they are on the disk, or "(missing)" when it cannot be read.
inline Text FileBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return "(missing)";
    }
    const QByteArray bytes = file.readAll();
    return Text(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

}  // namespace zem::test
