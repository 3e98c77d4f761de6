#pragma once

#include <QStringList>

#include "platform/FileDialogs.h"

class QFileDialog;

namespace zem {

// File dialogs drawn by Qt (or by the desktop, where Qt hands them over).
class QtFileDialogs : public FileDialogs {
  public:
    QString Choose(QWidget* parent, const FileDialogSettings& settings,
                   FileDialogMode mode) override;
};

// Qt's name filters for a filter of "description | patterns" pairs: the description without its
// own bracketed pattern list, then the patterns in brackets, separated by blanks as Qt wants
// ("Vorg. del ZEM (*.zem, *.z--) | *.zem; *.z--" gives "Vorg. del ZEM (*.zem *.z--)").
QStringList QtNameFilters(const QString& filter);

// Sets up a Qt file dialog as the settings ask.
void ConfigureFileDialog(QFileDialog& dialog, const FileDialogSettings& settings,
                         FileDialogMode mode);

}  // namespace zem
