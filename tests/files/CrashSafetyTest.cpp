// Saving while the process is killed: the target is always the whole old file or the whole new
// one, never a mix and never empty.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <thread>

#include "files/FileText.h"
#include "support/FileBytes.h"

namespace zem {
namespace {

using test::FileBytes;

// Each kill is timed from the moment the child starts its save, which it tells through a pipe,
// so that every kill lands during the save: at its start, in the middle of the write, at the
// commit, or just after.
TEST(CrashSafety, AKilledSaveLeavesTheWholeOldOrTheWholeNewFile) {
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("curso.zem"));
    const Text old_text = Text(3'000'000, 'o');  // large enough for a save to take a while
    const Text new_text = Text(4'000'000, 'n');

    // How long one save takes here, to spread the kills over it.
    QElapsedTimer timer;
    timer.start();
    ASSERT_EQ(WriteFileText(target, new_text), std::nullopt);
    const qint64 save_ns = std::max<qint64>(timer.nsecsElapsed(), 1'000'000);

    constexpr int kKills = 40;
    int old_kept = 0;
    int new_written = 0;
    for (int kill_at = 0; kill_at < kKills; ++kill_at) {
        ASSERT_EQ(WriteFileText(target, old_text), std::nullopt);
        int starts[2];
        ASSERT_EQ(pipe(starts), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(starts[0]);
            const char go = 'g';
            if (write(starts[1], &go, 1) == 1) {
                WriteFileText(target, new_text);
            }
            _exit(0);
        }
        close(starts[1]);
        char go = 0;
        ASSERT_EQ(read(starts[0], &go, 1), 1);
        close(starts[0]);
        std::this_thread::sleep_for(std::chrono::nanoseconds(save_ns * kill_at / kKills));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);

        const Text now = FileBytes(target);
        if (now == old_text + "\r\n") {
            ++old_kept;
        } else if (now == new_text + "\r\n") {
            ++new_written;
        } else {
            FAIL() << "after a kill at step " << kill_at << " the file holds " << now.size()
                   << " bytes that are neither the old nor the new file";
        }
    }
    // Both outcomes occur when the kills land before and after the commit; record them for
    // whoever reads the test's output.
    RecordProperty("old_kept", old_kept);
    RecordProperty("new_written", new_written);
}

}  // namespace
}  // namespace zem
