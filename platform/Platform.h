#pragma once

#include "platform/Editor.h"
#include "platform/FileDialogs.h"
#include "platform/MsgBox.h"

namespace zem {

// Everything the window asks of the desktop around it: modal message boxes, file dialogs and
// the text editor. Tests put scripted doubles in their place.
struct Platform {
    MessageBoxes& boxes;
    FileDialogs& dialogs;
    Editor& editor;
};

}  // namespace zem
