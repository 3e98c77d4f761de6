#pragma once

#include "platform/Editor.h"

namespace zem {

// The desktop's default application for text files (on Linux through xdg-open).
class DesktopEditor : public Editor {
  public:
    bool Open(const QString& path) override;
};

}  // namespace zem
