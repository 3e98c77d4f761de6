#pragma once

#include <QString>

class QWidget;

namespace zem {

// Flags of the common file dialog.
enum FileDialogFlag : int {
    cdlOFNOverwritePrompt = 0x2,
    cdlOFNHideReadOnly = 0x4,
    cdlOFNPathMustExist = 0x800,
    cdlOFNFileMustExist = 0x1000,
    cdlOFNLongNames = 0x200000,
};

enum class FileDialogMode { kOpen, kSave };

// What a file dialog is shown with. Filter holds "description | patterns" pairs separated by
// "|", patterns separated by ";"; FilterIndex counts the pairs from 1.
struct FileDialogSettings {
    QString DialogTitle;
    QString Filter;
    int FilterIndex = 1;
    QString DefaultExt;
    int Flags = 0;
    QString FileName;  // the path chosen last, where the dialog starts
    QString InitDir;   // where the dialog starts while FileName names no folder
};

// Modal open and save dialogs.
class FileDialogs {
  public:
    virtual ~FileDialogs() = default;
    // The full path the user chose, or an empty text when the dialog was cancelled.
    virtual QString Choose(QWidget* parent, const FileDialogSettings& settings,
                           FileDialogMode mode) = 0;
};

}  // namespace zem
