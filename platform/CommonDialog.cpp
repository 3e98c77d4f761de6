/*
 * Runs the shared dialog; a choice sets FileName and FileTitle, while a cancel empties only
 * FileTitle.
 */
#include "platform/CommonDialog.h"

#include <QFileInfo>

namespace zem {

void CommonDialog::Show(FileDialogMode mode) {
    const QString chosen = dialogs_.Choose(parent_, *this, mode);
    if (chosen.isEmpty()) {
        FileTitle.clear();
        return;
    }
    FileName = chosen;
    FileTitle = QFileInfo(chosen).fileName();
}

}  // namespace zem
