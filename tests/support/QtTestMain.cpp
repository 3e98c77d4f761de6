// Test programs that need widgets run them on Qt's offscreen platform: no display, and no
// window ever appears on a screen.
#include <gtest/gtest.h>

#include <QApplication>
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
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
