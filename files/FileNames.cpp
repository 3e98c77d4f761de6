#include "files/FileNames.h"

#include <QDir>
#include <QFileInfo>

namespace zem {

QString ConfigurationFileName(const QString& chosen) {
    const QString extension = QStringLiteral(".cfg");
    return chosen.right(4).toLower() == extension ? chosen : chosen + extension;
}

QString GradesFileName(const QString& chosen, bool complete) {
    // Qt hands paths over with "/" on every platform; the native separator counts too.
    const qsizetype name_start =
        qMax(chosen.lastIndexOf(QLatin1Char('/')), chosen.lastIndexOf(QDir::separator())) + 1;
    const qsizetype dot = chosen.indexOf(QLatin1Char('.'), name_start);
    const QString stem = dot < 0 ? chosen : chosen.left(dot);
    if (stem.size() == name_start) {
        return {};
    }
    return stem + (complete ? QStringLiteral(".zem") : QStringLiteral(".z--"));
}

bool IsSameFile(const QString& a, const QString& b) {
    const QFileInfo first(a);
    const QFileInfo second(b);
    // Two missing files would compare equal by their empty canonical paths.
    return first.exists() && second.exists() && first == second;
}

}  // namespace zem
