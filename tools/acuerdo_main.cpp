// vorgicaciones-acuerdo: how far the two correctors of each exam agree, for the coordinator.
#include <QCoreApplication>

#include "tools/AcuerdoRun.h"

#ifdef _WIN32
#include <windows.h>

namespace {

// The program writes UTF-8; a Windows console shows it as such only in code page 65001. The
// console's own page is put back at the end, since the console outlives the program.
class Utf8Console {
  public:
    Utf8Console() : previous_(GetConsoleOutputCP()) { SetConsoleOutputCP(CP_UTF8); }
    ~Utf8Console() { SetConsoleOutputCP(previous_); }
    Utf8Console(const Utf8Console&) = delete;
    Utf8Console& operator=(const Utf8Console&) = delete;

  private:
    UINT previous_;
};

}  // namespace
#endif

int main(int argc, char** argv) {
#ifdef _WIN32
    const Utf8Console console;
#endif
    // For the arguments as the system gives them (on Windows, in UTF-16, whatever the code page).
    QCoreApplication application(argc, argv);
    return zem::RunAcuerdo(QCoreApplication::arguments().mid(1));
}
