/*
 * Implements the WindowTest fixture. It builds a fresh session, recovery journal and window over
 * two temporary folders, drives widgets found by their object names, and reads back a WindowState
 * snapshot. Scripted answers and dialog choices are queued on doubles_ before the action that uses
 * them, in the order the window asks for them, and TearDown checks that each was used. State reads
 * the labels, lists, enabled commands, frames and option groups from the widgets, then the sheet,
 * index and unsaved flag from the session.
 */
#include "gui/WindowTest.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTest>

#include "platform/Windows1252.h"

namespace zem::test {

namespace {

// The lists and buttons in the order Enabled reports them; tests compare whole lists, so this
// order is part of their expectations.
const char* const kCommands[] = {"cmbEstudiantes", "cmbSituaciones", "cmdVer",       "cmdConfig",
                                 "cmdGrabar",      "cmdVerifica",    "cmdRecuperar", "cmdImprimir",
                                 "cmdReset",       "cmdFin"};
// Header labels in the order of WindowState::labels.
const char* const kHeaderLabels[] = {"lblIdZEM", "lblfechaZEM", "lblCorrector", "lblIdCorrector",
                                     "lblCorrNo"};
const char* const kFrames[] = {"fraR", "fraP", "fraJ"};
// Option group prefixes; each option is named prefix(index), with index 0 to 5.
const char* const kGroups[] = {"optR", "optP", "optJ"};

// The item texts of a combo box, in display order.
QStringList Items(const QComboBox* list) {
    QStringList items;
    for (int i = 0; i < list->count(); ++i) {
        items << list->itemText(i);
    }
    return items;
}

}  // namespace

// Leaves out frames_enabled, checked, sheet and index, so two states can print alike yet differ
// there.
void PrintTo(const WindowState& s, std::ostream* out) {
    *out << "caption=" << s.caption.toStdString() << " labels=" << s.labels.join('|').toStdString()
         << " students=" << s.students.join('|').toStdString() << " @" << s.student
         << " situations=" << s.situations.join('|').toStdString() << " @" << s.situation
         << " enabled=" << s.enabled.join(',').toStdString()
         << " frames_visible=" << s.frames_visible << " red=" << s.red.join(',').toStdString()
         << " unsaved=" << s.unsaved;
}

void WindowTest::SetUp() {
    // An ASSERT in SetUp stops the test before a window is built on a folder that failed.
    ASSERT_TRUE(dir_.isValid());
    ASSERT_TRUE(journal_dir_.isValid());
    Restart();
}

void WindowTest::Restart() {
    // The window goes first, then the journal, and the session is replaced last, because each was
    // built on the ones after it.
    window_.reset();
    journal_.reset();
    session_ = std::make_unique<GradingSession>();
    // Every Restart uses the same journal folder, so a restarted window finds the journals left by
    // the one before.
    journal_ = std::make_unique<RecoveryJournal>(*session_, journal_dir_.path(), journal_disk_);
    window_ = std::make_unique<frmVorg>(doubles_.platform, *session_, *journal_);
}

QStringList WindowTest::Journals() const {
    // Only files ending in .diario count as journals.
    return QDir(journal_dir_.path()).entryList({QStringLiteral("*.diario")}, QDir::Files);
}

void WindowTest::TearDown() {
    // Every scripted answer was asked for: a left-over one means a question did not come.
    EXPECT_TRUE(doubles_.boxes.answers.empty()) << "unused message box answers";
    EXPECT_TRUE(doubles_.dialogs.choices.empty()) << "unused file dialog choices";
}

void WindowTest::Start(int answer, const QString& chosen) {
    // The answer is queued before Form_Load, which asks the question.
    doubles_.boxes.answers.push_back(answer);
    // Only Yes and No lead to a file dialog, so only they take a choice; an empty choice cancels
    // it.
    if (answer == IDYES || answer == IDNO) {
        doubles_.dialogs.choices.push_back(chosen);
    }
    window_->Form_Load();
    window_->show();
}

void WindowTest::StartWithConfiguration(const Text& bytes) {
    // Answers No and picks the written file; the bytes default to the worked configuration.
    Start(IDNO, WriteFile(QStringLiteral("exam.cfg"), bytes));
}

void WindowTest::Activate() {
    window_->activateWindow();
    QApplication::setActiveWindow(window_.get());
}

void WindowTest::GradeCell(int r, int p, int j) {
    Click("cmdVer");
    Grade("optR", r);
    Grade("optP", p);
    Grade("optJ", j);
}

QStringList WindowTest::BoxTexts() const {
    QStringList texts;
    // Skips box 0, which is the start-up question when the window was started through Start.
    for (std::size_t i = 1; i < doubles_.boxes.shown.size(); ++i) {
        texts << doubles_.boxes.shown[i].text;
    }
    return texts;
}

QStringList WindowTest::Files() const {
    return QDir(dir_.path()).entryList(QDir::Files);
}

QString WindowTest::WriteFile(const QString& name, const Text& bytes) const {
    const QString path = dir_.filePath(name);
    QFile file(path);
    // A file that cannot be opened fails the test, yet its path is still returned.
    EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    return path;
}

Text WindowTest::ReadBytes(const QString& path) {
    QFile file(path);
    // A missing or unreadable file reads as empty, so callers cannot tell the two apart.
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QByteArray bytes = file.readAll();
    return Text(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

QToolButton* WindowTest::Button(const char* name) const {
    // Widgets are found by object name; a missing one fails the current test, with its name in the
    // message.
    auto* button = window_->findChild<QToolButton*>(QString::fromLatin1(name));
    EXPECT_NE(button, nullptr) << name;
    return button;
}

QComboBox* WindowTest::List(const char* name) const {
    auto* list = window_->findChild<QComboBox*>(QString::fromLatin1(name));
    EXPECT_NE(list, nullptr) << name;
    return list;
}

QGroupBox* WindowTest::Frame(const char* name) const {
    auto* frame = window_->findChild<QGroupBox*>(QString::fromLatin1(name));
    EXPECT_NE(frame, nullptr) << name;
    return frame;
}

QRadioButton* WindowTest::Option(const char* group, int index) const {
    // Options are named group(index), as in optJ(4).
    auto* option = window_->findChild<QRadioButton*>(
        QStringLiteral("%1(%2)").arg(QLatin1String(group)).arg(index));
    EXPECT_NE(option, nullptr) << group << index;
    return option;
}

QLabel* WindowTest::Label(const char* name) const {
    auto* label = window_->findChild<QLabel*>(QString::fromLatin1(name));
    EXPECT_NE(label, nullptr) << name;
    return label;
}

void WindowTest::Click(const char* button) {
    // A real mouse click, so a disabled button ignores it just as it would for a grader.
    QTest::mouseClick(Button(button), Qt::LeftButton);
}

void WindowTest::Pick(const char* list, int index) {
    QComboBox* combo = List(list);
    // A disabled list cannot be picked by a grader, so the test stops here instead.
    ASSERT_TRUE(combo->isEnabled()) << list;
    combo->setCurrentIndex(index);
    // setCurrentIndex emits only currentIndexChanged, so activated, the signal a user's pick
    // sends, is emitted by hand.
    emit combo->activated(index);
}

void WindowTest::Grade(const char* group, int index) {
    // QAbstractButton::click does nothing on a disabled option.
    Option(group, index)->click();
}

bool WindowTest::FramesShown() const {
    // all and any agree only when the three frames share one state; a mixed state fails the check
    // and reads as hidden.
    bool all = true;
    bool any = false;
    for (const char* frame : kFrames) {
        // isHidden rather than isVisible, so the answer does not depend on whether the window
        // itself is shown.
        const bool shown = !Frame(frame)->isHidden();
        all = all && shown;
        any = any || shown;
    }
    EXPECT_EQ(all, any) << "the three frames are shown or hidden together";
    return all;
}

QStringList WindowTest::Enabled() const {
    QStringList enabled;
    for (const char* name : kCommands) {
        QWidget* control = window_->findChild<QWidget*>(QString::fromLatin1(name));
        // A control that is missing is left out of the list rather than failing here.
        if (control != nullptr && control->isEnabled()) {
            enabled << QString::fromLatin1(name);
        }
    }
    return enabled;
}

WindowState WindowTest::State() const {
    WindowState state;
    state.caption = window_->windowTitle();
    for (const char* label : kHeaderLabels) {
        state.labels << Label(label)->text();
    }
    state.students = Items(List("cmbEstudiantes"));
    state.situations = Items(List("cmbSituaciones"));
    state.student = List("cmbEstudiantes")->currentIndex();
    state.situation = List("cmbSituaciones")->currentIndex();
    state.enabled = Enabled();
    state.frames_visible = FramesShown();
    for (int group = 0; group < 3; ++group) {
        state.frames_enabled << Frame(kFrames[group])->isEnabled();
        int checked = -1;
        // Six options per group, indices 0 to 5; checked stays -1 when none is selected.
        for (int index = 0; index < 6; ++index) {
            QRadioButton* option = Option(kGroups[group], index);
            checked = option->isChecked() ? index : checked;
            // An option counts as red only when its palette's text colour is exactly 255, 0, 0.
            if (option->palette().color(QPalette::WindowText) == QColor(255, 0, 0)) {
                state.red << option->objectName();
            }
        }
        state.checked << checked;
    }
    // The sheet and index come from the session, so a change behind the widgets also makes two
    // states differ.
    state.sheet = session_->Sheet();
    state.index = session_->Index();
    state.unsaved = session_->HasUnsavedGrades();
    return state;
}

}  // namespace zem::test
