/*
 * Makes error texts into message-box sentences: capitalises the first letter, adds a full stop if
 * none ends the text, and puts a positive position first.
 */
#include "app/Messages.h"

namespace zem {

QString Sentence(QString text) {
    if (!text.isEmpty()) {
        text[0] = text[0].toUpper();
        if (!text.endsWith(QLatin1Char('.'))) {
            text += QLatin1Char('.');
        }
    }
    return text;
}

QString Described(const FileError& error) {
    const QString what = QString::fromStdString(error.what);
    return Sentence(error.position > 0
                        ? QStringLiteral("Posición %1: %2").arg(error.position).arg(what)
                        : what);
}

}  // namespace zem
