#pragma once

#include <QString>

namespace zem {

// Opens a text file in the user's text editor without waiting for it.
class Editor {
  public:
    virtual ~Editor() = default;
    // False when no editor could be started.
    virtual bool Open(const QString& path) = 0;
};

}  // namespace zem
