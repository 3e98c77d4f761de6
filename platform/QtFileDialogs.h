#pragma once

#include <QFileDialog>
#include <QStringList>

#include "platform/FileDialogs.h"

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

// A typed name without an extension names the existing file of that name whose extension is
// the default one in any case ("worked" finds "worked.CFG"), and otherwise gets the default
// extension in lower case. A name with an extension is kept as typed.
QString WithDefaultExtension(const QString& typed, const QString& default_extension);

// Qt's file dialog, which turns a typed name into WithDefaultExtension's before it checks it.
class TypedNameFileDialog : public QFileDialog {
  public:
    explicit TypedNameFileDialog(QWidget* parent) : QFileDialog(parent) {}

    void accept() override;
};

}  // namespace zem
