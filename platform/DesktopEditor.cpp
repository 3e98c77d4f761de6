#include "platform/DesktopEditor.h"

#include <QDesktopServices>
#include <QUrl>

namespace zem {

bool DesktopEditor::Open(const QString& path) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

}  // namespace zem
