#pragma once

#include <QStringList>

#include "platform/SansFallback.h"

namespace zem {

// The sans-serif families the window's texts ask for on Windows, which has no alias for a
// sans-serif face: "MS Sans Serif", the face of the dialogs the window was first drawn with,
// then Microsoft Sans Serif, which Windows maps it to, then Tahoma, which every Windows has (and
// which stands in for both under wine). Where none of them exists (a wine without Tahoma drew
// every text in a serif face), the first common sans-serif face that does follows them.
inline QStringList WindowsSansFamilies(const FamilyExists& exists) {
    return WithSansFallback({QStringLiteral("MS Sans Serif"),
                             QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Tahoma")},
                            CommonSansFaces(), exists);
}

// The families the window's texts ask for, first choice first. Elsewhere than on Windows,
// fontconfig's "Sans Serif" alias alone: it always gives an installed face, the desktop's sans
// where there is one, which a family named after it would override.
inline QStringList SansFamilies() {
#ifdef Q_OS_WIN
    // Looked up once, as the window is built after the start-up question.
    static const QStringList families = WindowsSansFamilies(FamilyExistsHere);
    return families;
#else
    return {QStringLiteral("Sans Serif")};
#endif
}

}  // namespace zem
