#include "AcuerdoRunner.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QProcess>

namespace zem::test {

// The build puts the program's path here. A Windows build is tested under wine from a folder
// of its own, where the program is laid out beside the tests.
QString AcuerdoProgram() {
#ifdef _WIN32
    return QDir(QCoreApplication::applicationDirPath())
        .filePath(QStringLiteral(ZEM_ACUERDO_PROGRAM));
#else
    return QStringLiteral(ZEM_ACUERDO_PROGRAM);
#endif
}

AcuerdoRun RunAcuerdo(const QStringList& arguments) {
    QProcess process;
    process.start(AcuerdoProgram(), arguments);
    AcuerdoRun run;
    if (!process.waitForStarted(60'000) || !process.waitForFinished(60'000)) {
        ADD_FAILURE() << "vorgicaciones-acuerdo did not run: "
                      << process.errorString().toStdString();
        process.kill();
        process.waitForFinished();
        return run;
    }
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    run.exit_code = process.exitCode();
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

}  // namespace zem::test
