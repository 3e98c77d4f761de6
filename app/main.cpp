#include <QApplication>

#include "app/frmVorg.h"
#include "platform/DesktopEditor.h"
#include "platform/QtFileDialogs.h"
#include "platform/QtMessageBoxes.h"
#include "platform/SpanishDialogs.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    // Lets the desktop match the window to its launcher entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.zem.Vorgicaciones"));
    zem::InstallSpanishDialogs(application);
    zem::QtMessageBoxes boxes;
    zem::QtFileDialogs dialogs;
    zem::DesktopEditor editor;
    zem::Platform platform{boxes, dialogs, editor};
    zem::frmVorg window(platform);
    window.Form_Load();
    window.show();
    return QApplication::exec();
}
