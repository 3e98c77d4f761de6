#pragma once

#include <QWidget>
#include <array>

#include "files/FileError.h"
#include "files/LoadedSheet.h"
#include "platform/CommonDialog.h"
#include "platform/Platform.h"
#include "sheet/GradeSheet.h"

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class QToolButton;

namespace zem {

// The grading window. It owns the grade sheet for the life of the process; its two lists are
// the sheet's index, and every command is one handler below, named after its control and event.
class frmVorg : public QWidget {
    Q_OBJECT

  public:
    explicit frmVorg(Platform& platform);

    // Start-up, before the window is first shown and before any other handler: the caption,
    // the start-up question, the window's controls, and the loader the answer asks for.
    void Form_Load();

    void cmdConfig_Click();
    void cmdRecuperar_Click();
    bool cmdGrabar_Click();  // true when the grades file was written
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

    const GradeSheet& Sheet() const { return sheet_; }
    const SheetIndex& Index() const { return index_; }
    bool HasUnsavedGrades() const { return unsaved_; }

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    // One criterion's frame and option group, and the column of the sheet it grades.
    struct Criterion {
        QGroupBox* frame = nullptr;
        std::array<QRadioButton*, 6> options{};
        QButtonGroup* group = nullptr;
        Column column = kColumnR;
    };

    enum class LoadKind { kConfiguration, kGradesFile };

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

    // Grade sheet and index.
    void ClearSheet();
    void ApplyLoad(LoadedSheet loaded, LoadKind kind);
    void ShowHeader(LoadKind kind);
    void FillLists();
    const IndexEntry* CurrentEntry(const QComboBox* list) const;
    void SelectEntry(QComboBox* list, int index);

    // Commands and their states.
    void SetCaption(const Text& version);
    void SetFramesVisible(bool visible);
    void EnableLoadedCommands();
    void EnableStartCommands();
    bool AgreesToEnd();
    void EndProcess();

    // Grading.
    void ShowGrades();
    void ShowCriterion(Criterion& criterion);
    void GradeClicked(Criterion& criterion, int index);
    void PaintOptions(Criterion& criterion, int red_index);
    QString CheckGrades();

    // Files.
    void LoadChosenFile(LoadKind kind);
    void PrepareDialog(const char* title, const char* filter, const char* default_extension,
                       int flags);
    void NoteChosenFolder();
    void ShowFileError(const QString& doing, const QString& path, const FileError& error);
    int Ask(const QString& text, int style, const QString& title);

    Platform& platform_;
    CommonDialog cmdlgFile;
    GradeSheet sheet_;
    SheetIndex index_;
    bool unsaved_ = false;   // grades changed since the last load or successful save
    bool ending_ = false;    // the window closes because the grader ended the program
    QString report_folder_;  // where ZEM.TXT goes: the folder of the file chosen last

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
