#pragma once

#include <QString>
#include <functional>

namespace zem {

// Opens a text file in the user's text editor without waiting for it.
class Editor {
  public:
    virtual ~Editor() = default;
    // `failed` runs when no editor could be started: at once, or later, when the desktop's
    // opener reports that it gave up.
    virtual void Open(const QString& path, std::function<void()> failed) = 0;
};

}  // namespace zem
