// The main of the file input/output tests on Windows: the tests, or with the saving child's flag,
// the child's role (see SavingChild.h).
#include <gtest/gtest.h>
#include <windows.h>

// After windows.h, whose types it uses.
#include <shellapi.h>

#include <QStringList>

#include "files/SavingChild.h"

namespace zem::saving_child {

int SaveInALoop(const QString& target, int count) {
    for (int saved = 0; count == 0 || saved < count; ++saved) {
        if (WriteFileText(target, NewText()).has_value()) {
            return 1;
        }
    }
    return 0;
}

}  // namespace zem::saving_child

int main(int argc, char** argv) {
    // The target travels as UTF-16: the command line's narrow form would lose the characters of a
    // temporary folder's name that the ANSI code page lacks.
    int wide_count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &wide_count);
    QStringList arguments;
    for (int i = 0; wide != nullptr && i < wide_count; ++i) {
        arguments.append(QString::fromWCharArray(wide[i]));
    }
    LocalFree(wide);
    if (arguments.size() == 4 && arguments[1] == QLatin1String(zem::saving_child::kFlag)) {
        return zem::saving_child::SaveInALoop(arguments[2], arguments[3].toInt());
    }
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
