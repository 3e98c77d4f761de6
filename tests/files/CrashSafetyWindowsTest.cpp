// Saving while the process is killed, on Windows: the target is always the whole old file or the
// whole new one, never a mix and never empty. Windows has no fork(): the child is this test
// program started again in its saving role, and TerminateProcess ends it as abruptly as SIGKILL.
#include <gtest/gtest.h>
#include <windows.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <thread>

#include "files/SavingChild.h"
#include "support/FileBytes.h"

namespace zem {
namespace {

using test::FileBytes;

QString ThisProgram() {
    wchar_t path[MAX_PATH * 2];
    const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH * 2);
    return QString::fromWCharArray(path, static_cast<qsizetype>(length));
}

// This program in its saving role, saving to `target` `count` times (0: until it is killed).
class SavingChild {
  public:
    SavingChild(const QString& target, int count) {
        std::wstring command = QStringLiteral("\"%1\" %2 \"%3\" %4")
                                   .arg(ThisProgram(), QLatin1String(saving_child::kFlag),
                                        QDir::toNativeSeparators(target))
                                   .arg(count)
                                   .toStdWString();
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        started_ = CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                                  nullptr, &startup, &process_) != 0;
    }
    ~SavingChild() {
        if (started_) {
            TerminateProcess(process_.hProcess, 99);
            WaitForSingleObject(process_.hProcess, INFINITE);
            CloseHandle(process_.hThread);
            CloseHandle(process_.hProcess);
        }
    }
    SavingChild(const SavingChild&) = delete;
    SavingChild& operator=(const SavingChild&) = delete;

    bool Started() const { return started_; }
    // The child's exit code once it has ended by itself.
    DWORD Wait() {
        WaitForSingleObject(process_.hProcess, INFINITE);
        DWORD code = 0;
        GetExitCodeProcess(process_.hProcess, &code);
        return code;
    }
    void Kill() {
        TerminateProcess(process_.hProcess, 99);
        WaitForSingleObject(process_.hProcess, INFINITE);
    }

  private:
    PROCESS_INFORMATION process_{};
    bool started_ = false;
};

TEST(CrashSafety, AKilledSaveLeavesTheWholeOldOrTheWholeNewFile) {
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("curso.zem"));
    const Text old_text = saving_child::OldText() + "\r\n";
    const Text new_text = saving_child::NewText() + "\r\n";

    // How long a child takes here to start and save once, to spread the kills over it and a
    // little beyond; a child killed later is in the middle of one of its saves in a loop.
    QElapsedTimer timer;
    timer.start();
    {
        SavingChild child(target, 1);
        ASSERT_TRUE(child.Started());
        ASSERT_EQ(child.Wait(), 0u);
    }
    const qint64 child_ns = std::max<qint64>(timer.nsecsElapsed(), 1'000'000);
    ASSERT_EQ(FileBytes(target), new_text);

    constexpr int kKills = 40;
    int old_kept = 0;
    int new_written = 0;
    for (int kill_at = 0; kill_at < kKills; ++kill_at) {
        ASSERT_EQ(WriteFileText(target, saving_child::OldText()), std::nullopt);
        {
            SavingChild child(target, 0);
            ASSERT_TRUE(child.Started());
            std::this_thread::sleep_for(
                std::chrono::nanoseconds(child_ns * 5 * kill_at / (4 * kKills)));
            child.Kill();
        }
        const Text now = FileBytes(target);
        if (now == old_text) {
            ++old_kept;
        } else if (now == new_text) {
            ++new_written;
        } else {
            FAIL() << "after a kill at step " << kill_at << " the file holds " << now.size()
                   << " bytes that are neither the old nor the new file";
        }
    }
    RecordProperty("old_kept", old_kept);
    RecordProperty("new_written", new_written);
    // The first kills land before the child saved anything, the last ones after its first save
    // completed: both outcomes show that the kills were spread over the child's saving.
    EXPECT_GT(old_kept, 0);
    EXPECT_GT(new_written, 0);
}

}  // namespace
}  // namespace zem
