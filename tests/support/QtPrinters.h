#pragma once

#include <QString>
#include <ostream>

// Qt's texts as text in test failures, not as arrays of UTF-16 units.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
