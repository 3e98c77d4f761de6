#pragma once

#include <QStringList>
#include <functional>

namespace zem {

// Whether a font family can be drawn on this system.
using FamilyExists = std::function<bool(const QString& family)>;

// Whether the font database lists the family, in any case.
bool FamilyExistsHere(const QString& family);

// Sans-serif faces to fall back on, most likely first: those of Windows since Vista and before
// it, then those of the Linux desktops that wine runs on and whose fonts it lends its programs.
QStringList CommonSansFaces();

// `named`, and after them the first of `fallbacks` that exists when none of `named` does. A text
// whose families are all missing is drawn in the platform's default face, which on Windows
// without the named ones has been a serif face. With no fallback there either, `named` is
// returned as it is and the style hint has the last word.
QStringList WithSansFallback(const QStringList& named, const QStringList& fallbacks,
                             const FamilyExists& exists);

}  // namespace zem
