#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace zem::test {

// One run of the built vorgicaciones-acuerdo: its exit status and everything it wrote.
struct AcuerdoRun {
    int exit_code = -1;
    QByteArray out;
    QByteArray err;
};

// The path of the program under test.
QString AcuerdoProgram();

// Runs the program with `arguments`, waiting for it to end. A program that does not start or
// does not end within a minute fails the test.
AcuerdoRun RunAcuerdo(const QStringList& arguments);

}  // namespace zem::test
