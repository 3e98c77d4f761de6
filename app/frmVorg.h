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

class QAction;
class QButtonGroup;
class QComboBox;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QRadioButton;
class QSessionManager;
class QToolButton;

namespace zem {

class frmComparacion;
class frmPlanilla;
class frmTeclas;
class SideWindow;
struct OtherGrades;

// The grading window: a view of the grading session and the commands on it. It follows the
// session's signals and redraws from them (the lists, the labels, the criteria shown, the
// options, the commands' states); every command is one handler below, named after its control
// and event, that tells the session what the grader did and asks the questions around it.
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
    // F4: the grader's grades set against the other corrector's file of the same exam, in a
    // window beside this one.
    void ShowComparison();
    // Ctrl+Z and Ctrl+Y: the last step taken back or applied again, shown with the focus on the
    // criterion it changed.
    void Undo();
    void Redo();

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

    // The session shown (frmVorg_Session.cpp): the window follows its signals.
    void FollowSession();
    void ShowSheet();
    void ClearSheet();
    void ShowHeader();
    void FillLists();
    void ShowSelection();
    void ShowChangedGrades(const GradeStep& step);

    // Commands and their states (frmVorg.cpp).
    void SetCaption(const Text& version);
    void UpdateCommandStates();
    bool AgreesToLeaveGrades();
    bool AgreesToReplaceUnsavedGrades();
    void EndProcess();

    // Grading (frmVorg_Grading.cpp, frmVorg_Check.cpp, frmVorg_History.cpp).
    void ShowGrades();
    void ShowCriterion(Criterion& criterion);
    void GradeClicked(Criterion& criterion, int index);
    void PaintOptions(Criterion& criterion, int red_index);
    QString CheckGrades();
    void AddHistoryCommands();
    void NameHistorySteps();
    void FocusColumn(const std::optional<GradeStep>& step);

    // Files (frmVorg_Loaders.cpp, frmVorg_Saving.cpp).
    void LoadChosenFile(SheetSource source);
    void SelectFirstEntries();
    bool AcceptsSaveTarget(const QString& target);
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
    void SetAnswerCodes(const std::vector<std::pair<Column, char>>& codes);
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

    // The comparison with the other corrector (frmVorg_Comparison.cpp).
    bool AgreesToCompareUnchecked();
    QString ChooseKeepingFileName(QString& remembered, FileDialogMode mode);
    std::optional<OtherGrades> ReadOtherGradesFile(const QString& path);
    bool AgreesToCompareWith(const OtherGrades& other);
    void OpenComparison(OtherGrades other);
    void ExportComparison();
    bool AcceptsExportTarget(const QString& target);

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
    bool ending_ = false;        // the window closes because the grader ended the program
    bool grading_keys_ = false;  // whether the keys that grade act, as the command table says
    GradingOrder grading_order_ = GradingOrder::kByStudent;
    frmPlanilla* planilla_ = nullptr;  // made when first asked for
    frmTeclas* keys_ = nullptr;
    frmComparacion* comparison_ = nullptr;
    // The files chosen last for the comparison and its export: their dialogs start there, and
    // the shared dialog's FileName stays the grader's own file.
    QString other_grades_file_;
    QString export_file_;
    std::vector<std::pair<QObject*, const CommandRule*>> commands_;
    QAction* actDeshacer = nullptr;
    QAction* actRehacer = nullptr;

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
