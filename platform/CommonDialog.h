#pragma once

#include <QString>

#include "platform/FileDialogs.h"

namespace zem {

// The one file dialog object that the file commands share. Its properties are set before each
// use; FileName is kept between uses, so a dialog starts where the last one ended, and FileTitle
// (the chosen file's name without its folder) is empty after a cancel.
class CommonDialog : public FileDialogSettings {
  public:
    CommonDialog(FileDialogs& dialogs, QWidget* parent) : dialogs_(dialogs), parent_(parent) {}

    QString FileTitle;

    void ShowOpen() { Show(FileDialogMode::kOpen); }
    void ShowSave() { Show(FileDialogMode::kSave); }

  private:
    void Show(FileDialogMode mode);

    FileDialogs& dialogs_;
    QWidget* parent_;
};

}  // namespace zem
