#pragma once

#include <QString>
#include <cstddef>

#include "tools/PackedTexts.h"

namespace zem {

// Whether a file's name is a grades file's: it ends in ".zem" or ".z--", in any case.
bool IsGradesFileName(const QString& name);

// The grades files in a folder and every folder below it, numbered in the order of their paths,
// so that two runs over the same folder read and report alike. The run holds the list while it
// reads every file, so the paths are kept packed, relative to the folder.
class GradesFileList {
  public:
    // Links to folders are not followed, so that a link back up cannot make the search endless.
    static GradesFileList Find(const QString& folder);

    std::size_t size() const { return relative_paths_.size(); }
    QString Path(std::size_t file) const;

  private:
    QString folder_;
    PackedTexts relative_paths_;  // UTF-8
};

}  // namespace zem
