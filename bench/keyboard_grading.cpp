// A scripted grader grades the whole largest exam (60 students x 15 situations) twice through
// the real window, offscreen: once with the mouse as the window always allowed (a list opened
// and an entry picked, the eye, an option per criterion), once with the grading keys. It counts
// the grader's actions each way and checks that the two grades files saved are the same bytes.
// Then, on the full sheet with the planilla open, it times key presses until the window is
// repainted, and 1,000 undos and redos likewise.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include "app/frmVorg.h"
#include "bench/LargestInputs.h"
#include "session/RecoveryJournal.h"

namespace zem::bench {

namespace {

constexpr double kFrameMs = 16.0;
constexpr int kTimedKeys = 2000;

// What the scripted grader gives each answer: three grades, or "no response".
struct Grading {
    bool no_response;
    int r, p, j;
};

// A fixed, varied exam: every seventh answer unanswered, the rest graded 0 to 3.
Grading GradingOf(int answer) {
    if (answer % 7 == 3) {
        return {true, 0, 0, 0};
    }
    return {false, answer % 4, (answer / 4) % 4, (answer / 16) % 4};
}

// The desktop around the window: No to the start-up question, the configuration to open, the
// grades file to save, and nothing else asked.
class Desktop : public MessageBoxes, public FileDialogs, public Editor {
  public:
    Desktop(QString config, QString grades) : choices_{std::move(config), std::move(grades)} {}
    int MsgBox(QWidget*, const QString&, int, const QString&) override { return IDNO; }
    QString Choose(QWidget*, const FileDialogSettings&, FileDialogMode) override {
        if (choices_.empty()) {
            return {};
        }
        QString choice = choices_.front();
        choices_.erase(choices_.begin());
        return choice;
    }
    void Open(const QString&, std::function<void()>) override {}

  private:
    std::vector<QString> choices_;
};

// A fresh program: session, journal and window, started with the largest configuration.
class Program {
  public:
    Program(const QTemporaryDir& dir, const QString& config, const QString& grades)
        : desktop_(config, grades),
          platform_{desktop_, desktop_, desktop_},
          journal_(session_, dir.filePath(QStringLiteral("diario-") + grades.section('/', -1))),
          window_(platform_, session_, journal_) {
        window_.Form_Load();
        window_.show();
        window_.activateWindow();
        QApplication::setActiveWindow(&window_);
    }
    ~Program() { session_.GiveUpUnsaved(); }

    frmVorg& Window() { return window_; }
    template <class T>
    T* Child(const char* name) {
        return window_.findChild<T*>(QString::fromLatin1(name));
    }

  private:
    Desktop desktop_;
    Platform platform_;
    GradingSession session_;
    RecoveryJournal journal_;
    frmVorg window_;
};

// The mouse: a list opened and one of its entries clicked, the eye, one option per criterion.
int GradeWithTheMouse(Program& program, int students, int situations) {
    int clicks = 0;
    const auto pick = [&](QComboBox* list, int entry) {
        QTest::mouseClick(list, Qt::LeftButton);
        QAbstractItemView* view = list->view();
        view->scrollTo(view->model()->index(entry, 0));  // scrolling counted as free
        const QPoint item = view->visualRect(view->model()->index(entry, 0)).center();
        QTest::mouseMove(view->viewport(), item);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, item);
        clicks += 2;
        if (list->currentIndex() != entry || view->isVisible()) {
            std::fprintf(stderr, "keyboard_grading: the pick of entry %d missed\n", entry);
            std::exit(1);
        }
    };
    auto* student_list = program.Child<QComboBox>("cmbEstudiantes");
    auto* situation_list = program.Child<QComboBox>("cmbSituaciones");
    for (int answer = 0; answer < students * situations; ++answer) {
        if (student_list->currentIndex() != answer / situations) {
            pick(student_list, answer / situations);
        }
        if (situation_list->currentIndex() != answer % situations) {
            pick(situation_list, answer % situations);
        }
        QTest::mouseClick(program.Child<QAbstractButton>("cmdVer"), Qt::LeftButton);
        const Grading grading = GradingOf(answer);
        const int options[] = {grading.no_response ? 5 : grading.r,
                               grading.no_response ? 5 : grading.p,
                               grading.no_response ? 5 : grading.j};
        const char* const groups[] = {"optR", "optP", "optJ"};
        for (int criterion = 0; criterion < 3; ++criterion) {
            QTest::mouseClick(
                program.Child<QAbstractButton>(QStringLiteral("%1(%2)")
                                                   .arg(QLatin1String(groups[criterion]))
                                                   .arg(options[criterion])
                                                   .toLatin1()
                                                   .constData()),
                Qt::LeftButton);
            ++clicks;
        }
    }
    return clicks;
}

// Tab from wherever the focus is until `target` has it; returns the presses.
int TabTo(QWidget* target) {
    int presses = 0;
    while (QApplication::focusWidget() != target && presses < 100) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ++presses;
    }
    return presses;
}

// The keys: Tab to the eye and Space, then three digits an answer or N for no response, each
// answer following the last by itself.
int GradeWithTheKeys(Program& program, int answers) {
    int presses = TabTo(program.Child<QWidget>("cmdVer")) + 1;
    QTest::keyClick(program.Child<QWidget>("cmdVer"), Qt::Key_Space);
    for (int answer = 0; answer < answers; ++answer) {
        const Grading grading = GradingOf(answer);
        if (grading.no_response) {
            QTest::keyClick(QApplication::focusWidget(), 'n');
            ++presses;
            continue;
        }
        for (const int grade : {grading.r, grading.p, grading.j}) {
            QTest::keyClick(QApplication::focusWidget(), static_cast<char>('0' + grade));
            ++presses;
        }
    }
    return presses;
}

// "graba": the click, or Tab to it and Space.
int SaveWithTheMouse(Program& program) {
    QTest::mouseClick(program.Child<QAbstractButton>("cmdGrabar"), Qt::LeftButton);
    return 1;
}
int SaveWithTheKeys(Program& program) {
    const int presses = TabTo(program.Child<QWidget>("cmdGrabar")) + 1;
    QTest::keyClick(program.Child<QWidget>("cmdGrabar"), Qt::Key_Space);
    return presses;
}

QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

double Percentile(std::vector<double> values, double fraction) {
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1))];
}

// One press, timed until the grading window is repainted: its handler, the views following
// the session, and a grab of the window.
double TimeToRepaint(Program& program, const std::function<void()>& press) {
    const auto start = std::chrono::steady_clock::now();
    press();
    QApplication::processEvents();
    const QPixmap shown = program.Window().grab();
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (shown.isNull()) {
        std::fprintf(stderr, "keyboard_grading: the window could not be grabbed\n");
        std::exit(1);
    }
    return ms;
}

// Key presses on the full sheet with the planilla open, each until the grading window is
// repainted.
std::vector<double> TimeKeysToRepaint(Program& program) {
    program.Window().ShowPlanilla();
    program.Window().activateWindow();
    QApplication::setActiveWindow(&program.Window());
    program.Window().ShowAnswer({0, 0});
    std::vector<double> ms;
    for (int key = 0; key < kTimedKeys; ++key) {
        ms.push_back(TimeToRepaint(program, [key] {
            QTest::keyClick(QApplication::focusWidget(), static_cast<char>('0' + key % 4));
        }));
        if (program.Window()
                    .findChild<QComboBox*>(QStringLiteral("cmbEstudiantes"))
                    ->currentIndex() == 59 &&
            key % 3 == 2) {
            program.Window().ShowAnswer({0, 0});  // round the exam again
        }
    }
    return ms;
}

constexpr int kTimedSteps = 1000;

// Presses of Ctrl+Z or Ctrl+Y: the session walking its history, and the window and the
// planilla following it.
std::vector<double> TimeHistoryToRepaint(Program& program, Qt::Key key) {
    std::vector<double> ms;
    for (int step = 0; step < kTimedSteps; ++step) {
        ms.push_back(TimeToRepaint(program, [&program, key] {
            QTest::keyClick(&program.Window(), key, Qt::ControlModifier);
        }));
    }
    return ms;
}

void ReportTimes(const char* what, int count, const std::vector<double>& ms) {
    const double p99 = Percentile(ms, 0.99);
    std::printf(
        "%s to window repainted, full sheet, planilla open (%d): median %.2f ms, 99th "
        "percentile %.2f ms; goal %.0f ms at the 99th percentile: %s\n",
        what, count, Percentile(ms, 0.5), p99, kFrameMs, p99 <= kFrameMs ? "met" : "MISSED");
}

}  // namespace

}  // namespace zem::bench

int main(int argc, char** argv) {
    using namespace zem::bench;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // A list's popup ignores a click that comes within a double-click's time of opening it; a
    // grader's clicks come slower than the scripted ones.
    QApplication::setDoubleClickInterval(0);
    QTemporaryDir dir(QCoreApplication::applicationDirPath() + QStringLiteral("/keys-XXXXXX"));
    const QString config = dir.filePath(QStringLiteral("largest.cfg"));
    QFile file(config);
    const zem::Text& bytes = Largest().configuration;
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(bytes.data(), static_cast<qint64>(bytes.size())) !=
            static_cast<qint64>(bytes.size())) {
        std::fprintf(stderr, "keyboard_grading: cannot write %s\n", qPrintable(config));
        return 1;
    }
    file.close();
    const int students = static_cast<int>(Largest().index.students.size());
    const int situations = static_cast<int>(Largest().index.situations.size());
    const int answers = students * situations;
    int no_responses = 0;
    for (int answer = 0; answer < answers; ++answer) {
        no_responses += GradingOf(answer).no_response ? 1 : 0;
    }

    const QString by_mouse = dir.filePath(QStringLiteral("raton"));
    const QString by_keys = dir.filePath(QStringLiteral("teclas"));
    int clicks = 0;
    int presses = 0;
    {
        Program program(dir, config, by_mouse);
        clicks = GradeWithTheMouse(program, students, situations) + SaveWithTheMouse(program);
    }
    {
        Program program(dir, config, by_keys);
        presses = GradeWithTheKeys(program, answers) + SaveWithTheKeys(program);
    }
    const QByteArray mouse_file = Contents(by_mouse + QStringLiteral(".zem"));
    const bool same =
        !mouse_file.isEmpty() && mouse_file == Contents(by_keys + QStringLiteral(".zem"));
    std::printf(
        "Grading the whole %d x %d exam (%d answers, %d of them unanswered) through the "
        "window:\n",
        students, situations, answers, no_responses);
    std::printf("  with the mouse: %d clicks, %.2f per answer\n", clicks,
                static_cast<double>(clicks) / answers);
    std::printf("  with the keys:  %d key presses, %.2f per answer (goal: at most 3): %s\n",
                presses, static_cast<double>(presses) / answers,
                presses <= 3 * answers ? "met" : "MISSED");
    std::printf("  the two grades files saved are byte-identical: %s\n", same ? "yes" : "NO");

    std::vector<double> ms;
    std::vector<double> undos;
    std::vector<double> redos;
    {
        Program program(dir, config, dir.filePath(QStringLiteral("tiempo")));
        ms = TimeKeysToRepaint(program);  // 2,000 steps to walk back
        undos = TimeHistoryToRepaint(program, Qt::Key_Z);
        redos = TimeHistoryToRepaint(program, Qt::Key_Y);
    }
    ReportTimes("Key press", kTimedKeys, ms);
    ReportTimes("Ctrl+Z", kTimedSteps, undos);
    ReportTimes("Ctrl+Y", kTimedSteps, redos);
    return same ? 0 : 1;
}
