/*
 * Derives the names files are saved under and compares paths. All of it works on the path text
 * alone except IsSameFile, which asks the file system. The grades-file functions look for an
 * extension only after the last separator, so a "." in a folder name is never taken for one.
 */
#include "files/FileNames.h"

#include <QDir>
#include <QFileInfo>

namespace zem {

QString ConfigurationFileName(const QString& chosen) {
    const QString extension = QStringLiteral(".cfg");
    return chosen.right(4).toLower() == extension ? chosen : chosen + extension;
}

namespace {

// Where the file-name part of a path starts. Qt hands paths over with "/" on every platform; the
// native separator counts too.
qsizetype NameStart(const QString& path) {
    // lastIndexOf gives -1 when there is no separator, so a bare name starts at 0.
    return qMax(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QDir::separator())) + 1;
}

const QString kComplete = QStringLiteral(".zem");
const QString kIncomplete = QStringLiteral(".z--");

}  // namespace

QString GradesFileName(const QString& chosen, bool complete) {
    const qsizetype name_start = NameStart(chosen);
    const qsizetype dot = chosen.indexOf(QLatin1Char('.'), name_start);
    const QString stem = dot < 0 ? chosen : chosen.left(dot);
    // A stem no longer than the folder part means the name starts with ".": for "a/.zem",
    // name_start is 2 and the stem "a/" has size 2.
    if (stem.size() == name_start) {
        return {};
    }
    return stem + (complete ? kComplete : kIncomplete);
}

bool CutsChosenName(const QString& chosen) {
    const qsizetype dot = chosen.indexOf(QLatin1Char('.'), NameStart(chosen));
    if (dot < 0) {
        return false;
    }
    const QString extension = chosen.mid(dot).toLower();
    return extension != kComplete && extension != kIncomplete;
}

QString SiblingGradesFile(const QString& path) {
    const QString extension = path.right(kComplete.size()).toLower();
    // Both extensions have four characters, so kComplete's size serves for either; at least one
    // character of the name must stay before them.
    if (path.size() - kComplete.size() <= NameStart(path) ||
        (extension != kComplete && extension != kIncomplete)) {
        return {};
    }
    return path.left(path.size() - kComplete.size()) +
           (extension == kComplete ? kIncomplete : kComplete);
}

bool IsSameFile(const QString& a, const QString& b) {
    const QFileInfo first(a);
    const QFileInfo second(b);
    // Two missing files would compare equal by their empty canonical paths.
    return first.exists() && second.exists() && first == second;
}

}  // namespace zem
