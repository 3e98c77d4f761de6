// The cost of storing one grade through the real window with the recovery journal: a click on
// an option, timed until its handler has returned with the grade on the disk. 1,000 clicks on
// the largest sheet, each changing a code; the median and the 99th percentile are reported
// against one frame (16 ms). The journal goes to a folder beside this program, on the disk the
// build is on, as the user's data folder would be; a folder in memory would make it look free.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <deque>
#include <vector>

#include "app/frmVorg.h"
#include "bench/LargestInputs.h"
#include "session/RecoveryJournal.h"

namespace zem::bench {

namespace {

constexpr int kClicks = 1000;
constexpr double kFrameMs = 16.0;

// The grader of the measurement: No to the start-up question, then the largest configuration.
class Answers : public MessageBoxes, public FileDialogs, public Editor {
  public:
    explicit Answers(QString config) : config_(std::move(config)) {}
    int MsgBox(QWidget*, const QString&, int, const QString&) override { return IDNO; }
    QString Choose(QWidget*, const FileDialogSettings&, FileDialogMode) override {
        return std::exchange(config_, QString());
    }
    void Open(const QString&, std::function<void()>) override {}

  private:
    QString config_;
};

QString WriteConfiguration(const QTemporaryDir& dir) {
    const QString path = dir.filePath(QStringLiteral("largest.cfg"));
    QFile file(path);
    const Text& bytes = Largest().configuration;
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(bytes.data(), static_cast<qint64>(bytes.size())) !=
            static_cast<qint64>(bytes.size())) {
        std::fprintf(stderr, "grade_click: cannot write %s\n", qPrintable(path));
        std::exit(1);
    }
    return path;
}

void Pick(QComboBox* list, int entry) {
    list->setCurrentIndex(entry);
    emit list->activated(entry);
}

// Grades answer after answer, R, P and J, and times each option click.
std::vector<double> TimeClicks(frmVorg& window) {
    auto* students = window.findChild<QComboBox*>(QStringLiteral("cmbEstudiantes"));
    auto* situations = window.findChild<QComboBox*>(QStringLiteral("cmbSituaciones"));
    auto* eye = window.findChild<QAbstractButton*>(QStringLiteral("cmdVer"));
    const char* const groups[] = {"optR", "optP", "optJ"};
    std::vector<double> ms;
    for (int answer = 0; static_cast<int>(ms.size()) < kClicks; ++answer) {
        Pick(students, answer / situations->count());
        Pick(situations, answer % situations->count());
        eye->click();
        for (int criterion = 0; criterion < 3; ++criterion) {
            auto* option = window.findChild<QAbstractButton*>(
                QStringLiteral("%1(%2)").arg(QLatin1String(groups[criterion])).arg(answer % 4));
            const auto start = std::chrono::steady_clock::now();
            option->click();
            ms.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                    .count());
        }
    }
    ms.resize(kClicks);
    return ms;
}

double Percentile(std::vector<double> values, double fraction) {
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1))];
}

}  // namespace

}  // namespace zem::bench

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QTemporaryDir files(QCoreApplication::applicationDirPath() + QStringLiteral("/click-XXXXXX"));
    zem::bench::Answers answers(zem::bench::WriteConfiguration(files));
    zem::Platform platform{answers, answers, answers};
    zem::GradingSession session;
    zem::RecoveryJournal journal(session, files.filePath(QStringLiteral("diario")));
    zem::frmVorg window(platform, session, journal);
    window.Form_Load();
    window.show();
    const std::vector<double> ms = zem::bench::TimeClicks(window);
    const double median = zem::bench::Percentile(ms, 0.5);
    const double p99 = zem::bench::Percentile(ms, 0.99);
    std::printf(
        "Storing one grade with the journal (%d clicks on the largest sheet, journal in %s):\n"
        "  median %.3f ms, 99th percentile %.3f ms, slowest %.3f ms; goal %.0f ms at the "
        "99th percentile: %s\n",
        zem::bench::kClicks, qPrintable(QDir::toNativeSeparators(files.path())), median, p99,
        *std::max_element(ms.begin(), ms.end()), zem::bench::kFrameMs,
        p99 <= zem::bench::kFrameMs ? "met" : "MISSED");
    session.GiveUpUnsaved();  // the measurement's grades are not kept
    return 0;
}
