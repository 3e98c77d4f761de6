// The journal's promise, tested on the real program: a child process builds the grading window
// (offscreen, scripted dialogs) and grades through it, telling the parent through a pipe each
// time a click's handler has returned. The parent stops it at moments spread over the work
// (SIGKILL, or TerminateProcess on Windows), then restores from the journal folder it left:
// every grade whose handler returned must be there, and nothing else changed.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#ifndef _WIN32
#include <sys/types.h>
#endif

#include "app/frmVorg.h"
#include "platform/scripted/ScriptedPlatform.h"
#include "session/RecoveryJournal.h"
#include "support/Fixtures.h"

namespace zem::test {
namespace {

constexpr int kStudents = 4;
constexpr int kSituations = 5;

// One action of the grader: a click on an option (the answer of a student (entry) in a situation
// (entry), a criterion and the option, chosen so that every click changes the stored code), or
// Ctrl+Z, or Ctrl+Y. Every action changes a code.
struct GradeClick {
    enum Kind { kClick, kUndo, kRedo } kind = kClick;
    int student = 0;
    int situation = 0;
    int criterion = 0;  // 0 R, 1 P, 2 J
    int option = 0;     // 0 to 3
};

// Every criterion of the exam graded, with an undo after every fifth click and, after every
// tenth, that undo redone.
std::vector<GradeClick> Script() {
    std::vector<GradeClick> actions;
    int clicks = 0;
    for (int student = 0; student < kStudents; ++student) {
        for (int situation = 0; situation < kSituations; ++situation) {
            for (int criterion = 0; criterion < 3; ++criterion) {
                actions.push_back({GradeClick::kClick, student, situation, criterion,
                                   (student + situation + criterion) % 4});
                if (++clicks % 5 == 0) {
                    actions.push_back({GradeClick::kUndo});
                }
                if (clicks % 10 == 0) {
                    actions.push_back({GradeClick::kRedo});
                }
            }
        }
    }
    return actions;
}

Text Configuration() {
    ConfigSpec config = WorkedConfigSpec();
    for (int row = 0; row < kStudents; ++row) {
        config.students[row] = {std::to_string(row), "Estudiante " + std::to_string(row)};
    }
    for (int number = 0; number < kSituations; ++number) {
        config.situations[number] = {std::to_string(number), "+", std::to_string(number + 1), "a",
                                     "E"};
    }
    return BuildConfig(config);
}

// The child: grades through the window and reports each click on its standard output.
int GradeThroughTheWindow(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const QString journals = arguments.value(2);
    scripted::ScriptedPlatform doubles;
    doubles.boxes.answers = {IDNO};
    doubles.dialogs.choices = {arguments.value(3)};
    GradingSession session;
    RecoveryJournal journal(session, journals);
    frmVorg window(doubles.platform, session, journal);
    window.Form_Load();
    window.show();
    auto* students = window.findChild<QComboBox*>(QStringLiteral("cmbEstudiantes"));
    auto* situations = window.findChild<QComboBox*>(QStringLiteral("cmbSituaciones"));
    const char* const groups[] = {"optR", "optP", "optJ"};
    int reported = 0;
    for (const GradeClick& click : Script()) {
        if (click.kind != GradeClick::kClick) {
            window
                .findChild<QAction*>(click.kind == GradeClick::kUndo ? QStringLiteral("actDeshacer")
                                                                     : QStringLiteral("actRehacer"))
                ->trigger();
            std::printf("%d\n", ++reported);
            std::fflush(stdout);
            continue;
        }
        for (auto [list, entry] :
             {std::pair{students, click.student}, {situations, click.situation}}) {
            if (list->currentIndex() != entry) {
                list->setCurrentIndex(entry);
                emit list->activated(entry);
            }
        }
        if (click.criterion == 0) {
            window.findChild<QAbstractButton*>(QStringLiteral("cmdVer"))->click();
        }
        window
            .findChild<QAbstractButton*>(QStringLiteral("%1(%2)")
                                             .arg(QLatin1String(groups[click.criterion]))
                                             .arg(click.option))
            ->click();
        std::printf("%d\n", ++reported);
        std::fflush(stdout);
    }
    for (;;) {  // waits to be stopped, as a grader who walked away
        std::this_thread::sleep_for(std::chrono::hours(1));
    }
}

// The state the grading is in after the first n actions of the script, and its unsaved grades.
struct Expected {
    SessionState state;
    int unsaved = 0;
};

std::vector<Expected> ExpectedStates(const QString& config) {
    GradingSession oracle;
    const std::optional<FileError> error =
        oracle.Load(SheetSource::kConfiguration, Configuration(), config);
    EXPECT_FALSE(error.has_value());
    oracle.SelectSituation(0);
    oracle.SelectStudent(0);
    std::vector<Expected> states{{oracle.State(), 0}};
    for (const GradeClick& click : Script()) {
        if (click.kind == GradeClick::kUndo) {
            EXPECT_TRUE(oracle.Undo().has_value());
        } else if (click.kind == GradeClick::kRedo) {
            EXPECT_TRUE(oracle.Redo().has_value());
        } else {
            oracle.SelectStudent(click.student);
            oracle.SelectSituation(click.situation);
            EXPECT_TRUE(oracle.SetGrade({click.student, click.situation},
                                        kCriteria[click.criterion],
                                        static_cast<char>('0' + click.option)));
        }
        states.push_back({oracle.State(), oracle.UnsavedGrades()});
    }
    return states;
}

// A grading child with a pipe from its standard output.
class GradingChild {
  public:
    GradingChild(const QString& journals, const QString& config) {
        child_.setProgram(QCoreApplication::applicationFilePath());
        child_.setArguments({QStringLiteral("--grade"), journals, config});
        child_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child_.start(QIODevice::ReadOnly);
        EXPECT_TRUE(child_.waitForStarted(30'000));
    }

    // Waits until the child has reported `clicks` clicks (or stopped); returns how many it has.
    int WaitFor(int clicks) {
        while (reported_ < clicks) {
            if (child_.bytesAvailable() == 0 && !child_.waitForReadyRead(30'000)) {
                if (child_.state() == QProcess::Running) {
                    ADD_FAILURE() << "the child reported nothing for 30 s";
                }
                break;
            }
            reported_ += static_cast<int>(child_.readAllStandardOutput().count('\n'));
        }
        return reported_;
    }
    // Stops the child at once; returns the clicks it reported before it died.
    int Kill() {
        child_.kill();
        return Finish();
    }
#ifndef _WIN32
    // Stops the child with a signal it does not handle.
    int Stop(int signal) {
        ::kill(static_cast<pid_t>(child_.processId()), signal);
        return Finish();
    }
#endif

  private:
    int Finish() {
        EXPECT_TRUE(child_.waitForFinished(30'000));
        EXPECT_EQ(child_.exitStatus(), QProcess::CrashExit);
        // What it wrote before it died is still in the pipe.
        reported_ += static_cast<int>(child_.readAllStandardOutput().count('\n'));
        return reported_;
    }

    QProcess child_;
    int reported_ = 0;
};

// What the next start finds in the journal folder: the restored state and its unsaved grades,
// or the loaded state with none when there is nothing to restore.
std::optional<Expected> Restored(const QString& journals) {
    GradingSession session;
    RecoveryJournal journal(session, journals);
    std::vector<UnfinishedJournal> found = journal.FindUnfinished();
    if (found.empty()) {
        return std::nullopt;
    }
    EXPECT_EQ(found.size(), 1u);
    EXPECT_FALSE(found[0].IsDamaged()) << found[0].contents.damage->what;
    return Expected{ReplayJournal(found[0].contents), found[0].contents.Unsaved()};
}

class GradingCrashTest : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(files_.isValid());
        config_ = files_.filePath(QStringLiteral("exam.cfg"));
        QFile file(config_);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        const Text bytes = Configuration();
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
        file.close();
        expected_ = ExpectedStates(config_);
    }

    // Stops a child with `signal` once it has reported `clicks` clicks and `delay` more has
    // passed, and checks what the next start restores: true when every grade whose click
    // returned is there and nothing else changed.
    bool StopAndRestore(const std::function<int(GradingChild&)>& stop, int clicks,
                        std::chrono::microseconds delay, bool check_running) {
        QTemporaryDir journals;
        GradingChild child(journals.path(), config_);
        if (child.WaitFor(clicks) < clicks) {
            ADD_FAILURE() << "the child stopped before " << clicks << " clicks";
        }
        if (check_running && clicks > 0) {
            // Another copy of the program started now offers nothing: the journal is in use.
            GradingSession session;
            RecoveryJournal other(session, journals.path());
            EXPECT_TRUE(other.FindUnfinished().empty());
        }
        std::this_thread::sleep_for(delay);
        const int reported = stop(child);
        const std::optional<Expected> restored = Restored(journals.path());
        // The action in flight when the child died may have reached the journal or not. With
        // nothing unsaved (an undo back to the sheet as loaded) there is nothing to restore.
        const auto is = [&](std::size_t after) {
            if (after >= expected_.size()) {
                return false;
            }
            if (expected_[after].unsaved == 0) {
                return !restored.has_value();
            }
            return restored && restored->state == expected_[after].state &&
                   restored->unsaved == expected_[after].unsaved;
        };
        const bool before = is(static_cast<std::size_t>(reported));
        const bool in_flight = is(static_cast<std::size_t>(reported) + 1);
        EXPECT_TRUE(before || in_flight) << "stopped after " << reported << " actions, restored "
                                         << (restored ? restored->unsaved : 0) << " grades";
        return before || in_flight;
    }

    QTemporaryDir files_;
    QString config_;
    std::vector<Expected> expected_;
};

TEST_F(GradingCrashTest, NoGradeWhoseClickReturnedIsLostToAKill) {
    const int clicks = static_cast<int>(Script().size());
    constexpr int kKills = 100;
    int lost = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        // Spread over the whole work, and at several moments within a click.
        const auto delay = std::chrono::microseconds(150 * (kill % 5));
        if (!StopAndRestore([](GradingChild& child) { return child.Kill(); },
                            kill * clicks / kKills, delay, kill % 10 == 5)) {
            ++lost;
        }
    }
    EXPECT_EQ(lost, 0) << "kills after which grades were lost or changed";
}

#ifndef _WIN32
// A closed terminal (SIGHUP) or a logout (SIGTERM) stops the program as a kill does: the
// journal stays whole and the next start offers it.
TEST_F(GradingCrashTest, AClosedTerminalOrALogoutLeavesTheJournal) {
    const int clicks = static_cast<int>(Script().size());
    for (const int signal : {SIGTERM, SIGHUP}) {
        const auto stop = [signal](GradingChild& child) { return child.Stop(signal); };
        EXPECT_TRUE(StopAndRestore(stop, clicks / 2, std::chrono::microseconds(0), false));
        EXPECT_TRUE(StopAndRestore(stop, clicks, std::chrono::microseconds(0), false));
    }
}
#endif

}  // namespace
}  // namespace zem::test

int main(int argc, char** argv) {
    if (argc == 4 && std::string_view(argv[1]) == "--grade") {
        return zem::test::GradeThroughTheWindow(argc, argv);
    }
    QCoreApplication application(argc, argv);  // the parent's journals, locks and children
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
