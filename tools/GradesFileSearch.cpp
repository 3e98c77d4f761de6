/*
 * Lists every grades file under a folder by a case-insensitive name test. It keeps their paths
 * relative to the folder, packed and sorted by byte, and rebuilds a full path on demand from a
 * file's index.
 */
#include "tools/GradesFileSearch.h"

#include <QDir>
#include <QDirIterator>
#include <string_view>

namespace zem {

bool IsGradesFileName(const QString& name) {
    return name.endsWith(QLatin1String(".zem"), Qt::CaseInsensitive) ||
           name.endsWith(QLatin1String(".z--"), Qt::CaseInsensitive);
}

GradesFileList GradesFileList::Find(const QString& folder) {
    const QDir root(folder);
    PackedTexts found;
    // Only files are listed, including hidden and system ones, so a grades file marked hidden is
    // still read.
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (IsGradesFileName(it.fileName())) {
            // Paths are stored relative and in UTF-8, and Path joins them back to the folder.
            found.Add(root.relativeFilePath(path).toStdString());
        }
    }
    GradesFileList list;
    list.folder_ = folder;
    // Sorting gives each file its index, which headers, pairs and problems all use.
    list.relative_paths_ = found.Sorted();
    return list;
}

QString GradesFileList::Path(std::size_t file) const {
    const std::string_view relative = relative_paths_[file];
    return QDir(folder_).filePath(
        QString::fromUtf8(relative.data(), static_cast<qsizetype>(relative.size())));
}

}  // namespace zem
