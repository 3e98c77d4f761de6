// Start-up, reset and finish, and the enabled and visible states of the commands.
#include "app/frmVorg.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QToolButton>

#include "app/Texts.h"
#include "platform/Windows1252.h"

namespace zem {

namespace {
constexpr int kClientWidth = 11970 / 15;
constexpr int kClientHeight = 3285 / 15;
}  // namespace

frmVorg::frmVorg(Platform& platform)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint),
      platform_(platform),
      cmdlgFile(platform.dialogs, this),
      report_folder_(QDir::currentPath()) {
    setWindowTitle(QStringLiteral("Vorgicaciones del ZEM"));
    resize(kClientWidth, kClientHeight);
}

void frmVorg::Form_Load() {
    SetCaption(kVersion);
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
    ClearSheet();
    unsaved_ = false;  // the grader agreed to lose them; they are out of reach until a load
    cmbEstudiantes->setEnabled(false);
    cmbSituaciones->setEnabled(false);
    SetFramesVisible(false);
    cmdVer->setEnabled(false);
    EnableStartCommands();
}

void frmVorg::cmdFin_Click() {
    if (AgreesToEnd()) {
        EndProcess();
    }
}

// The close button ends the program at once when nothing is unsaved; otherwise it asks as
// "finaliza" does, so that no grade is lost without the grader's say-so.
void frmVorg::closeEvent(QCloseEvent* event) {
    if (ending_ || !unsaved_ || AgreesToEnd()) {
        event->accept();
    } else {
        event->ignore();
    }
}

// "Graba ?": Yes saves and agrees only when the grades file was written, No agrees without
// saving, Cancel does not agree.
bool frmVorg::AgreesToEnd() {
    const int answer =
        Ask(texts::kSaveQuestion, MB_YESNOCANCEL + MB_ICONQUESTION, texts::kAttention);
    if (answer == IDYES) {
        return cmdGrabar_Click();
    }
    return answer == IDNO;
}

void frmVorg::EndProcess() {
    ending_ = true;
    close();
}

void frmVorg::SetCaption(const Text& version) {
    setWindowTitle(QString::fromUtf8(texts::kCaptionPrefix) + FromWindows1252(version));
}

void frmVorg::SetFramesVisible(bool visible) {
    for (Criterion& criterion : criteria_) {
        criterion.frame->setVisible(visible);
    }
}

void frmVorg::EnableLoadedCommands() {
    for (QToolButton* command :
         {cmdVer, cmdConfig, cmdGrabar, cmdVerifica, cmdRecuperar, cmdImprimir, cmdReset, cmdFin}) {
        command->setEnabled(true);
    }
}

void frmVorg::EnableStartCommands() {
    cmdConfig->setEnabled(true);
    cmdGrabar->setEnabled(false);
    cmdVerifica->setEnabled(false);
    cmdRecuperar->setEnabled(true);
    cmdImprimir->setEnabled(false);
    cmdReset->setEnabled(true);
    cmdFin->setEnabled(true);
}

int frmVorg::Ask(const QString& text, int style, const QString& title) {
    return platform_.boxes.MsgBox(this, text, style, title);
}

}  // namespace zem
