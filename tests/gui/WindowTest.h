#pragma once

#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <memory>

#include "app/frmVorg.h"
#include "platform/scripted/ScriptedPlatform.h"
#include "session/GradingSession.h"
#include "session/RecoveryJournal.h"
#include "support/Fixtures.h"
#include "support/QtPrinters.h"
#include "support/RecordingDisk.h"

namespace zem::test {

// Everything a grader can see or reach in the window, and the sheet behind it: two states
// that compare equal are the same window.
struct WindowState {
    QString caption;
    QStringList labels;
    QStringList students;
    QStringList situations;
    int student = -1;
    int situation = -1;
    QStringList enabled;  // names of the enabled lists and buttons
    bool frames_visible = false;
    QList<bool> frames_enabled;
    QList<int> checked;  // the selected option of each group
    QStringList red;     // names of the options shown red
    GradeSheet sheet;
    SheetIndex index;
    bool unsaved = false;

    friend bool operator==(const WindowState&, const WindowState&) = default;
};
void PrintTo(const WindowState& state, std::ostream* out);

// A window driven as a grader drives it, with scripted message boxes and file dialogs, a
// temporary folder for its files and another for its recovery journal.
class WindowTest : public testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the window answering the start-up question; `chosen` is what the file dialog
    // that follows Yes or No returns (nothing: the dialog is cancelled).
    void Start(int answer, const QString& chosen = {});
    // Starts with the answer No and the configuration `bytes` chosen, as exam.cfg.
    void StartWithConfiguration(const Text& bytes = WorkedConfiguration());
    // Makes the window the active one, so that the keyboard's focus goes to it.
    void Activate();

    // The grader's answer to the next message box, and choice in the next file dialog (an
    // empty text cancels it).
    void Answer(int answer) { doubles_.boxes.answers.push_back(answer); }
    void Choose(const QString& path) { doubles_.dialogs.choices.push_back(path); }
    // Grades the current cell with the options given for R, P and J.
    void GradeCell(int r, int p, int j);
    // The texts of the message boxes shown since start-up, the start-up question left out.
    QStringList BoxTexts() const;
    // The files in the test's folder.
    QStringList Files() const;

    QString WriteFile(const QString& name, const Text& bytes) const;
    static Text ReadBytes(const QString& path);
    QString PathOf(const QString& name) const { return dir_.filePath(name); }

    QToolButton* Button(const char* name) const;
    QComboBox* List(const char* name) const;
    QGroupBox* Frame(const char* name) const;
    QRadioButton* Option(const char* group, int index) const;
    QLabel* Label(const char* name) const;

    void Click(const char* button);            // a click on a command button
    void Pick(const char* list, int index);    // the grader's pick of a list entry
    void Grade(const char* group, int index);  // a click on an option
    bool FramesShown() const;
    QStringList Enabled() const;
    WindowState State() const;

    // The window, and the session and journal under it, built anew on the same journal folder:
    // the program started again after it stopped.
    void Restart();
    QString JournalFolder() const { return journal_dir_.path(); }
    // The journals in the journal folder, by name.
    QStringList Journals() const;

    scripted::ScriptedPlatform doubles_;
    // The disk under the recovery journal: the real one, told to fail where a test says.
    RecordingDisk journal_disk_;

  private:
    // Declared before the window, so that they outlive it and the journal's lock.
    QTemporaryDir dir_;
    QTemporaryDir journal_dir_;

  protected:
    std::unique_ptr<GradingSession> session_;
    std::unique_ptr<RecoveryJournal> journal_;
    std::unique_ptr<frmVorg> window_;
};

}  // namespace zem::test
