#pragma once

#include <QWidget>
#include <array>
#include <vector>

#include "app/CommandStates.h"
#include "files/FileError.h"
#include "platform/CommonDialog.h"
#include "platform/Platform.h"
#include "session/AnswerState.h"
#include "session/GradingSession.h"
#include "session/RecoveryJournal.h"

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QRadioButton;
class QSessionManager;
class QToolButton;

namespace zem {

class frmPlanilla;
class frmTeclas;
class SideWindow;

// The grading window: a view of the grading session and the commands on it. Its two lists show
// the session's index, and every command is one handler below, named after its control and
// event; the grading state itself lives in the session.
class frmVorg : public QWidget {
    Q_OBJECT

  public:
    frmVorg(Platform& platform, GradingSession& session, RecoveryJournal& journal);

    // Start-up, before the window is first shown and before any other handler: the caption, the
    // offer of grades an earlier run left unsaved, the start-up question, the window's controls,
    // and the loader the answer asks for.
    void Form_Load();

    void cmdConfig_Click();
    void cmdRecuperar_Click();
    // True when nothing is left unsaved: the grades file was written, or there was nothing to
    // save.
    bool cmdGrabar_Click();
    void cmdVerifica_Click();
    void cmdImprimir_Click();
    void cmdReset_Click();
    void cmdFin_Click();
    void cmdVer_Click();
    void cmbEstudiantes_Click();
    void cmbSituaciones_Click();
    void optR_Click(int index);
    void optP_Click(int index);
    void optJ_Click(int index);

    // The desktop's session manager is ending the session: unsaved grades are offered for saving
    // as the close button offers them, when the manager lets the program ask.
    void SessionEnding(QSessionManager& manager);
    // The same, for a manager that does or does not allow a question; false cancels the ending.
    bool AgreesToSessionEnd(bool may_ask);

    // Selects the answer's student and situation as picks do, shows it as the eye does, and puts
    // the focus on its first criterion left to grade (R when none is).
    void ShowAnswer(AnswerAt at);
    void ShowPlanilla();
    void ShowKeys();

  protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // One criterion's frame and option group, and the column of the sheet it grades.
    struct Criterion {
        QGroupBox* frame = nullptr;
        std::array<QRadioButton*, 6> options{};
        QButtonGroup* group = nullptr;
        Column column = kColumnR;
    };

    // Layout (frmVorg_Layout.cpp).
    void BuildControls();
    QLabel* AddLabel(const char* name, const QString& caption, QRect twips, qreal points,
                     bool bold);
    QToolButton* AddButton(const char* name, const QString& caption, const char* picture,
                           QRect twips);
    QLabel* AddCaption(const char* name, const QString& caption, QRect twips, bool bold);
    QComboBox* AddList(const char* name, QRect twips, QLabel* caption);
    Criterion AddCriterion(const char* frame_name, const char* option_name, const QString& caption,
                           QRect twips, Column column);
    void ConnectHandlers();
    void SetTabOrder();
    void ListenToGradingKeys();

    // The session shown (frmVorg_Loaders.cpp).
    void ClearSheet();
    void ShowSheet();
    void ShowLoadedSheet();
    void ShowRestoredSheet();
    void ShowHeader();
    void FillLists();
    void SelectEntry(QComboBox* list, int index);

    // Commands and their states (frmVorg.cpp).
    void SetCaption(const Text& version);
    void UpdateCommandStates();
    bool AgreesToLeaveGrades();
    bool AgreesToReplaceUnsavedGrades();
    void EndProcess();

    // Grading (frmVorg_Grading.cpp, frmVorg_Check.cpp).
    void ShowGrades();
    void ShowCriterion(Criterion& criterion);
    void GradeClicked(Criterion& criterion, int index);
    void PaintOptions(Criterion& criterion, int red_index);
    QString CheckGrades();

    // Files (frmVorg_Loaders.cpp, frmVorg_Saving.cpp).
    void LoadChosenFile(SheetSource source);
    bool AcceptsSaveTarget(const QString& target);
    bool ReadsBack(const Text& text);
    void PrepareDialog(const char* title, const char* filter, const char* default_extension,
                       int flags);
    void ShowFileError(const QString& doing, const QString& path, const FileError& error);
    int Ask(const QString& text, int style, const QString& title);

    // Grading from the keyboard (frmVorg_Keyboard.cpp).
    void EyePressed();
    int CriterionOf(const QObject* option) const;
    bool GradingKey(int criterion, const QKeyEvent& key);
    void GradeByKey(int criterion, int option);
    void NoResponseByKey(int focused);
    AnswerAt CurrentAnswer() const;
    bool ShowNextAnswer();
    void MoveBy(int students, int situations);
    void ShowNextToGrade();
    void SwitchGradingOrder(int criterion);
    void FocusCriterion(int criterion);

    // The windows beside this one (frmVorg_Views.cpp).
    void AddViewCommands();
    void OpenBeside(SideWindow& window, QSize wanted);
    void ShowKeepingTheKeyboard(SideWindow& window);
    void ShowChosenAnswer(AnswerAt at);

    // Grades an earlier run left unsaved (frmVorg_Restore.cpp).
    bool OfferUnfinishedJournals();
    bool OfferRestore(UnfinishedJournal& journal);
    void ReportDamagedJournal(const UnfinishedJournal& journal);
    void ReportJournalFolder(const QString& why);
    void ReportJournalFailure(const QString& why);

    Platform& platform_;
    GradingSession& session_;
    RecoveryJournal& journal_;
    CommonDialog cmdlgFile;
    bool answer_shown_ = false;  // the criteria of the current cell are on screen
    bool ending_ = false;        // the window closes because the grader ended the program
    GradingOrder grading_order_ = GradingOrder::kByStudent;
    frmPlanilla* planilla_ = nullptr;  // made when first asked for
    frmTeclas* keys_ = nullptr;
    std::vector<std::pair<QWidget*, const CommandRule*>> commands_;

    QLabel* lblIdZEM = nullptr;
    QLabel* lblfechaZEM = nullptr;
    QLabel* lblCorrector = nullptr;
    QLabel* lblIdCorrector = nullptr;
    QLabel* lblCorrNo = nullptr;
    QComboBox* cmbEstudiantes = nullptr;
    QComboBox* cmbSituaciones = nullptr;
    QToolButton* cmdVer = nullptr;
    QToolButton* cmdConfig = nullptr;
    QToolButton* cmdGrabar = nullptr;
    QToolButton* cmdVerifica = nullptr;
    QToolButton* cmdReset = nullptr;
    QToolButton* cmdRecuperar = nullptr;
    QToolButton* cmdImprimir = nullptr;
    QToolButton* cmdFin = nullptr;
    std::array<Criterion, 3> criteria_{};  // R, P, J
};

}  // namespace zem
