// vorgicaciones-acuerdo: how far the two correctors of each exam agree, for the coordinator.
#include <QCoreApplication>

#include "tools/AcuerdoRun.h"

int main(int argc, char** argv) {
    // For the arguments as the system gives them (on Windows, in UTF-16, whatever the code page).
    QCoreApplication application(argc, argv);
    return zem::RunAcuerdo(QCoreApplication::arguments().mid(1));
}
