#include "tools/GradesFileSearch.h"

#include <QDirIterator>
#include <algorithm>

namespace zem {

bool IsGradesFileName(const QString& name) {
    return name.endsWith(QLatin1String(".zem"), Qt::CaseInsensitive) ||
           name.endsWith(QLatin1String(".z--"), Qt::CaseInsensitive);
}

std::vector<QString> FindGradesFiles(const QString& folder) {
    std::vector<QString> paths;
    QDirIterator found(folder, QDir::Files | QDir::Hidden | QDir::System,
                       QDirIterator::Subdirectories);
    while (found.hasNext()) {
        const QString path = found.next();
        if (IsGradesFileName(found.fileName())) {
            paths.push_back(path);
        }
    }
    std::sort(paths.begin(), paths.end());
    return paths;
}

}  // namespace zem
