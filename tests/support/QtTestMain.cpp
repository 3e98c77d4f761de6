// Test programs that need widgets run them on Qt's offscreen platform: no display, and no
// window ever appears on a screen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>
#include <QStandardPaths>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
#ifdef Q_OS_WIN
    // On Windows the offscreen platform measures text with FreeType, in the fonts of the folder
    // it is given: Windows' own, as the program's windows have them.
    if (qEnvironmentVariableIsEmpty("QT_QPA_FONTDIR")) {
        qputenv("QT_QPA_FONTDIR", qgetenv("WINDIR") + "\\Fonts");
    }
#endif
    QStandardPaths::setTestModeEnabled(true);  // keeps Qt away from the user's own settings
    QApplication application(argc, argv);
#ifdef Q_OS_WIN
    // The offscreen platform's default face, "Sans Serif", is no Windows font: the windows that
    // use the default get Windows' own dialog face, as on the windows platform.
    QApplication::setFont(QFont(QStringLiteral("Tahoma"), 9));
#endif
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
