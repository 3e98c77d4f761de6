#pragma once

#include <QStringList>

namespace zem {

// The sans-serif families the window's texts ask for, first choice first, by names the platform
// resolves. On Linux fontconfig's "Sans Serif" alias picks the desktop's sans. Windows has no
// such alias (the texts came out serif): there the window asks for "MS Sans Serif", the face of
// the dialogs it was first drawn with, then Microsoft Sans Serif, which Windows maps it to, then
// Tahoma, which every Windows has (and which stands in for both under wine).
inline QStringList SansFamilies() {
#ifdef Q_OS_WIN
    return {QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
            QStringLiteral("Tahoma")};
#else
    return {QStringLiteral("Sans Serif")};
#endif
}

}  // namespace zem
