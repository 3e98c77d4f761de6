#pragma once

#include <QString>

namespace zem {

// The sans-serif family the window's texts ask for, by a name the platform resolves: Windows has
// no "Sans Serif" alias (its texts came out serif) and maps "MS Sans Serif" to Microsoft Sans
// Serif, the face of its own dialogs; on Linux fontconfig's alias picks the desktop's sans.
inline QString SansFamily() {
#ifdef Q_OS_WIN
    return QStringLiteral("MS Sans Serif");
#else
    return QStringLiteral("Sans Serif");
#endif
}

}  // namespace zem
