// Test programs that measure text in the fonts the platform gives. On Windows they run on its
// own platform plugin: the offscreen one has no fonts there, and Windows' fonts and its mapping
// of family names are what is measured. Elsewhere, with no display in CI, on the offscreen
// platform, which on Linux has fontconfig's fonts as the desktop does.
#include <gtest/gtest.h>

#include <QApplication>
#include <QStandardPaths>

int main(int argc, char** argv) {
#ifndef Q_OS_WIN
    qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    QStandardPaths::setTestModeEnabled(true);  // keeps Qt away from the user's own settings
    QApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
