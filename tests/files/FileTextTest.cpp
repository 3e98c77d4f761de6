#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>

#include "files/DurableFile.h"
#include "files/FileText.h"
#include "support/RecordingDisk.h"

namespace zem {
namespace {

Text AllBytes() {
    Text text;
    for (int byte = 0; byte < 256; ++byte) {
        text.push_back(static_cast<char>(byte));
    }
    return text;
}

Text Contents(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    const QByteArray bytes = file.readAll();
    return Text(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

class FileTextTest : public testing::Test {
  protected:
    QString Path(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }
    QStringList Files() const { return QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden); }

    QTemporaryDir dir_;
};

TEST_F(FileTextTest, WrittenTextReadsBackFollowedByCrLf) {
    const Text text = AllBytes() + "\r\n\n\r" + AllBytes();
    ASSERT_EQ(WriteFileText(Path("a.zem"), text), std::nullopt);
    const Parsed<Text> back = ReadFileText(Path("a.zem"));
    ASSERT_TRUE(back.ok());
    EXPECT_EQ(back.value(), text + "\r\n");
    ASSERT_EQ(WriteFileText(Path("empty"), ""), std::nullopt);
    EXPECT_EQ(Contents(Path("empty")), "\r\n");
}

TEST_F(FileTextTest, AWriteReplacesTheWholeFile) {
    ASSERT_EQ(WriteFileText(Path("a.zem"), Text(1000, 'a')), std::nullopt);
    ASSERT_EQ(WriteFileText(Path("a.zem"), "b"), std::nullopt);
    EXPECT_EQ(Contents(Path("a.zem")), "b\r\n");
    EXPECT_EQ(Files(), QStringList{"a.zem"});
}

// The common failures are told in the program's Spanish words, not the system's English ones.
TEST_F(FileTextTest, FailuresSaySoInSpanish) {
    const auto read_error = [](const QString& path) {
        const Parsed<Text> read = ReadFileText(path);
        return read.ok() ? std::string("(read)") : read.error().what;
    };
    const auto write_error = [](const QString& path) {
        const std::optional<FileError> error = WriteFileText(path, "x");
        return error ? error->what : std::string("(written)");
    };
    QDir(dir_.path()).mkdir(QStringLiteral("carpeta"));
    const std::vector<std::pair<std::string, std::string>> cases = {
        {read_error(Path("missing.cfg")), "no se pudo abrir el archivo (no existe)"},
        {read_error(Path("carpeta")), "es una carpeta, no un archivo"},
        {write_error(Path("no/such/folder/a.zem")),
         "no se pudo grabar el archivo (la carpeta no existe)"},
        {write_error(Path("carpeta")), "es una carpeta, no un archivo"},
    };
    for (const auto& [said, expected] : cases) {
        EXPECT_EQ(said, expected);
    }
    // A folder where no file can be created, whoever runs the test.
    EXPECT_EQ(write_error(QStringLiteral("/proc/zem-test.zem")).rfind("no se pud", 0), 0u);
}

// A disk that fills up mid-write: a child process whose file size limit is below the text's
// size, with the signal for it ignored, so that the write fails with an error. Small texts
// matter as much as large ones: a buffered write reaches the disk only at the commit.
TEST_F(FileTextTest, AWriteThatFailsMidwayLeavesTheOldFileAsItWas) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows has no per-process file size limit (RLIMIT_FSIZE) nor fork() with "
                    "which to fill the disk midway through one write";
#else
    const Text old = "old grades, saved an hour ago";
    for (const std::size_t size : {std::size_t{120}, std::size_t{100000}}) {
        ASSERT_EQ(WriteFileText(Path("a.zem"), old), std::nullopt);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{50, 50};
            setrlimit(RLIMIT_FSIZE, &limit);
            const std::optional<FileError> error = WriteFileText(Path("a.zem"), Text(size, 'n'));
            _exit(error && error->what.find("el disco está lleno") != std::string::npos ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0)
            << "a failed write of " << size << " bytes passed, or was not told as a full disk";
        EXPECT_EQ(Contents(Path("a.zem")), old + "\r\n") << size;
        EXPECT_EQ(Files(), QStringList{"a.zem"});  // no temporary file left behind
    }
#endif
}

using Steps = std::vector<std::string>;

// A save is on the disk before it counts as saved: its data, then its new name, then the
// folder's entry; and a failure at any step is a failed save. A failure before the rename leaves
// the old file as it was.
TEST_F(FileTextTest, ASaveFlushesItsDataThenItsNameAndEveryStepCanFail) {
    const Steps order = {"write", "flush", "commit", "folder flush"};
    test::RecordingDisk disk;
    ASSERT_EQ(WriteFileText(Path("a.zem"), "nuevo", disk), std::nullopt);
    EXPECT_EQ(disk.done, order);
    for (std::size_t failing = 0; failing < order.size(); ++failing) {
        ASSERT_EQ(WriteFileText(Path("a.zem"), "viejo"), std::nullopt);
        test::RecordingDisk failing_disk;
        failing_disk.fail_next[order[failing]] = "el disco está lleno";
        const std::optional<FileError> error = WriteFileText(Path("a.zem"), "nuevo", failing_disk);
        ASSERT_TRUE(error.has_value()) << order[failing];
        EXPECT_NE(error->what.find("(el disco está lleno)"), std::string::npos) << error->what;
        EXPECT_EQ(failing_disk.done, Steps(order.begin(), order.begin() + failing + 1));
        if (order[failing] != "folder flush") {
            EXPECT_EQ(Contents(Path("a.zem")), "viejo\r\n") << order[failing];
        }
        EXPECT_EQ(Files(), QStringList{"a.zem"}) << order[failing];
    }
}

// A durable file takes its name only once its first bytes are on the disk: until then it is a
// new file beside it, and no failure leaves a file under the name.
TEST_F(FileTextTest, ADurableFileTakesItsNameOnlyWhenItsFirstBytesAreOnTheDisk) {
    const Steps order = {"write", "flush", "rename", "folder flush"};
    test::RecordingDisk disk;
    DurableFile file(disk);
    ASSERT_EQ(file.Create(Path("j.diario"), "primero"), std::nullopt);
    EXPECT_EQ(disk.done, order);
    disk.done.clear();
    ASSERT_EQ(file.Append("segundo"), std::nullopt);
    EXPECT_EQ(disk.done, (Steps{"write", "flush"}));
    file.Close();
    EXPECT_EQ(Contents(Path("j.diario")), "primerosegundo");

    for (std::size_t failing = 0; failing + 1 < order.size(); ++failing) {
        test::RecordingDisk failing_disk;
        failing_disk.fail_next[order[failing]] = "el disco está lleno";
        DurableFile failed(failing_disk);
        EXPECT_EQ(failed.Create(Path("k.diario"), "primero"), "el disco está lleno");
        EXPECT_FALSE(failed.IsOpen()) << order[failing];
        EXPECT_EQ(Files(), QStringList{"j.diario"}) << order[failing];
    }
    // The name is taken: only a power cut could still undo it, so the file is used, and the
    // failure told.
    test::RecordingDisk unflushed;
    unflushed.fail_next["folder flush"] = "error del sistema 5";
    DurableFile kept(unflushed);
    EXPECT_EQ(kept.Create(Path("k.diario"), "primero"), "error del sistema 5");
    EXPECT_TRUE(kept.IsOpen());
}

}  // namespace
}  // namespace zem
