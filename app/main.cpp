#include <QApplication>

#include "app/frmVorg.h"
#include "platform/DesktopEditor.h"
#include "platform/QtFileDialogs.h"
#include "platform/QtMessageBoxes.h"
#include "platform/SpanishDialogs.h"
#include "session/GradingSession.h"
#include "session/RecoveryJournal.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    // The application data folder, where the recovery journal lives, is named after it.
    QCoreApplication::setApplicationName(QStringLiteral("vorgicaciones"));
    // Lets the desktop match the window to its launcher entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.zem.Vorgicaciones"));
    zem::InstallSpanishDialogs(application);
    zem::QtMessageBoxes boxes;
    zem::QtFileDialogs dialogs;
    zem::DesktopEditor editor;
    zem::Platform platform{boxes, dialogs, editor};
    zem::GradingSession session;
    zem::RecoveryJournal journal(session, zem::RecoveryJournal::DefaultFolder());
    zem::frmVorg window(platform, session, journal);
    QObject::connect(&application, &QGuiApplication::commitDataRequest, &window,
                     &zem::frmVorg::SessionEnding);
    window.Form_Load();
    window.show();
    return QApplication::exec();
}
