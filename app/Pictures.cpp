/*
 * The ZEM_PNG_PICTURES build flag chooses the resource's extension; the name goes into the path as
 * given.
 */
#include "app/Pictures.h"

namespace zem {

QIcon Picture(const char* name) {
#ifdef ZEM_PNG_PICTURES
    return QIcon(QStringLiteral(":/icons/%1.png").arg(QLatin1String(name)));
#else
    return QIcon(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(name)));
#endif
}

}  // namespace zem
