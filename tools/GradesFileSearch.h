#pragma once

#include <QString>
#include <vector>

namespace zem {

// Whether a file's name is a grades file's: it ends in ".zem" or ".z--", in any case.
bool IsGradesFileName(const QString& name);

// The grades files in `folder` and every folder below it, in the order of their paths, so that
// two runs over the same folder read and report alike. Links to folders are not followed, so
// that a link back up cannot make the search endless.
std::vector<QString> FindGradesFiles(const QString& folder);

}  // namespace zem
