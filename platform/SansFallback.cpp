/*
 * Keeps a text in a sans-serif face when none of its named families is installed, testing each
 * family through a predicate that FamilyExistsHere fills from Qt's font database.
 */
#include "platform/SansFallback.h"

#include <QFontDatabase>
#include <algorithm>

namespace zem {

bool FamilyExistsHere(const QString& family) {
    return QFontDatabase::hasFamily(family);
}

QStringList CommonSansFaces() {
    return {QStringLiteral("Segoe UI"),    QStringLiteral("Arial"),
            QStringLiteral("Verdana"),     QStringLiteral("Liberation Sans"),
            QStringLiteral("DejaVu Sans"), QStringLiteral("Noto Sans")};
}

QStringList WithSansFallback(const QStringList& named, const QStringList& fallbacks,
                             const FamilyExists& exists) {
    // One named family present is enough: nothing is added, even if the others are missing.
    if (std::any_of(named.begin(), named.end(), exists)) {
        return named;
    }
    const auto fallback = std::find_if(fallbacks.begin(), fallbacks.end(), exists);
    return fallback == fallbacks.end() ? named : named + QStringList{*fallback};
}

}  // namespace zem
