// Start-up, reset and finish, and the enabled and visible states of the commands.
#include "app/frmVorg.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QSessionManager>
#include <QStandardPaths>
#include <QToolButton>

#include "app/Texts.h"
#include "platform/Windows1252.h"

namespace zem {

namespace {

constexpr int kClientWidth = 11970 / 15;
constexpr int kClientHeight = 3285 / 15;

// The grader's documents folder, or the home folder where there is none.
QString GradersFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

}  // namespace

frmVorg::frmVorg(Platform& platform, GradingSession& session, RecoveryJournal& journal)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint),
      platform_(platform),
      session_(session),
      journal_(journal),
      cmdlgFile(platform.dialogs, this) {
    setWindowTitle(QStringLiteral("Vorgicaciones del ZEM"));
    // Before any file, the dialogs open among the grader's documents, never in the program's
    // own folder.
    cmdlgFile.InitDir = GradersFolder();
    resize(kClientWidth, kClientHeight);
    // Nothing moves when the window is resized: smaller than designed would hide commands.
    setMinimumSize(kClientWidth, kClientHeight);
    // Told once the grade has reached every view: a message box from inside the session's signal
    // would run the event loop while the other views still show the grade before it.
    connect(&journal_, &RecoveryJournal::WriteFailed, this, &frmVorg::ReportJournalFailure,
            Qt::QueuedConnection);
}

void frmVorg::Form_Load() {
    SetCaption(kVersion);
    if (OfferUnfinishedJournals()) {
        BuildControls();  // it shows the restored sheet
        return;
    }
    const int answer = Ask(texts::kStartupQuestion,
                           MB_YESNOCANCEL + MB_ICONQUESTION + MB_DEFBUTTON3, texts::kAttention);
    // Nothing of the window shows before the answer, so it is built only now: the question
    // comes up sooner.
    BuildControls();
    if (answer == IDYES) {
        cmdRecuperar_Click();
    } else if (answer == IDNO) {
        cmdConfig_Click();
    }
}

void frmVorg::cmdReset_Click() {
    if (Ask(texts::kResetWarning, MB_OKCANCEL + MB_ICONWARNING, texts::kAttention) != IDOK) {
        return;
    }
    session_.Discard();
}

void frmVorg::cmdFin_Click() {
    if (AgreesToLeaveGrades()) {
        EndProcess();
    }
}

// The close button ends the program at once when nothing is unsaved; otherwise it asks as
// "finaliza" does, so that no grade is lost without the grader's say-so.
void frmVorg::closeEvent(QCloseEvent* event) {
    if (ending_ || !session_.HasUnsavedGrades() || AgreesToLeaveGrades()) {
        session_.GiveUpUnsaved();
        event->accept();
    } else {
        event->ignore();
    }
}

void frmVorg::SessionEnding(QSessionManager& manager) {
    if (!AgreesToSessionEnd(manager.allowsInteraction())) {
        manager.cancel();
    }
    manager.release();
}

// Without leave to ask, the grades stay in the journal for the next start to offer.
bool frmVorg::AgreesToSessionEnd(bool may_ask) {
    if (!may_ask || !session_.HasUnsavedGrades()) {
        return true;
    }
    if (!AgreesToLeaveGrades()) {
        return false;
    }
    session_.GiveUpUnsaved();
    return true;
}

// "Graba ?": Yes agrees once nothing is left unsaved (the save succeeded, or nothing was unsaved
// before it, whatever became of the save), No agrees to lose the unsaved grades, Cancel does not
// agree.
bool frmVorg::AgreesToLeaveGrades() {
    const int answer =
        Ask(texts::kSaveQuestion, MB_YESNOCANCEL + MB_ICONQUESTION, texts::kAttention);
    if (answer == IDYES) {
        return cmdGrabar_Click() || !session_.HasUnsavedGrades();
    }
    return answer == IDNO;
}

// A load replaces the sheet: unsaved grades are offered for saving first, as on ending.
bool frmVorg::AgreesToReplaceUnsavedGrades() {
    return !session_.HasUnsavedGrades() || AgreesToLeaveGrades();
}

void frmVorg::EndProcess() {
    session_.GiveUpUnsaved();
    ending_ = true;
    close();
}

void frmVorg::SetCaption(const Text& version) {
    setWindowTitle(QString::fromUtf8(texts::kCaptionPrefix) + FromWindows1252(version));
}

// Every list, button, action and the grading keys take their enabled state from the one table,
// and the criteria are on screen only while an answer is shown.
void frmVorg::UpdateCommandStates() {
    const WindowMode mode = ModeOf(session_.IsListed(), session_.AnswerShown());
    const HistoryOffer history{session_.History().ToUndo() != nullptr,
                               session_.History().ToRedo() != nullptr};
    for (const auto& [control, rule] : commands_) {
        const bool enabled = rule->EnabledIn(mode, history);
        if (control != nullptr) {
            control->setProperty("enabled", enabled);
        } else {
            grading_keys_ = enabled;
        }
    }
    for (Criterion& criterion : criteria_) {
        criterion.frame->setVisible(mode == WindowMode::kAnswerShown);
    }
}

int frmVorg::Ask(const QString& text, int style, const QString& title) {
    return platform_.boxes.MsgBox(this, text, style, title);
}

}  // namespace zem
