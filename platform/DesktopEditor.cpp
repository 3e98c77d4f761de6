#include "platform/DesktopEditor.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace zem {

DesktopEditor::DesktopEditor(QStringList opener) : opener_(std::move(opener)) {}

// Openers still running when the program ends are left alone: the shell that waits for each is
// stopped, the opener and the editor it started are not.
DesktopEditor::~DesktopEditor() {
    for (QProcess* process : findChildren<QProcess*>()) {
        process->kill();
        process->waitForFinished(1000);
    }
}

#ifdef _WIN32

QStringList DesktopEditor::DefaultOpener() {
    return {QStringLiteral("notepad.exe")};
}

// Not through the .txt association, which may name any program (or none): Notepad is on every
// Windows. A detached process starts in a normal window.
void DesktopEditor::Open(const QString& path, std::function<void()> failed) {
    QProcess process;
    process.setProgram(opener_.value(0));
    process.setArguments(opener_.mid(1) << QDir::toNativeSeparators(path));
    process.setWorkingDirectory(QFileInfo(path).absolutePath());
    if (!process.startDetached()) {
        failed();
    }
}

#else

QStringList DesktopEditor::DefaultOpener() {
    return {QStringLiteral("xdg-open")};
}

void DesktopEditor::Open(const QString& path, std::function<void()> failed) {
    auto* process = new QProcess(this);
    // The opener runs in the background of a shell that waits for it and exits with its status.
    process->setProgram(QStringLiteral("/bin/sh"));
    QStringList arguments{QStringLiteral("-c"), QStringLiteral("\"$@\" & wait $!"),
                          QStringLiteral("sh")};
    process->setArguments(arguments << opener_ << path);
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    connect(process, &QProcess::finished, this,
            [process, failed](int code, QProcess::ExitStatus status) {
                if (status != QProcess::NormalExit || code != 0) {
                    failed();
                }
                process->deleteLater();
            });
    connect(process, &QProcess::errorOccurred, this,
            [process, failed](QProcess::ProcessError error) {
                if (error == QProcess::FailedToStart) {
                    failed();
                    process->deleteLater();
                }
            });
    process->start();
}

#endif

}  // namespace zem
