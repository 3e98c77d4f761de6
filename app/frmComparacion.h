#pragma once

#include <optional>
#include <string>

#include "agreement/Comparison.h"
#include "app/AgreementModel.h"
#include "app/DifferencesModel.h"
#include "app/OtherGrades.h"
#include "app/SideWindow.h"
#include "session/GradingSession.h"

class QLabel;
class QListWidget;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTableView;

namespace zem {

class ElidedLabel;
class MeanDifferenceChart;

// "Comparación con el otro corrector": a window beside the grading window with the grader's
// grades of the exam set against another corrector's file: the figures of their agreement, the
// mean difference per situation as a picture, and the answers graded apart, each of which a click
// shows in the grading window. It follows the grader's sheet, and changes nothing of it; the other
// file is only read.
class frmComparacion : public SideWindow {
    Q_OBJECT

  public:
    frmComparacion(const GradingSession& session, QWidget* parent);

    // From now on the grader's sheet is compared with `other`, at every change of it.
    void Compare(OtherGrades other);
    bool IsComparing() const { return other_.has_value(); }
    QString OtherFile() const { return other_ ? other_->path : QString(); }
    // What "Exportar…" writes: the header of the agreement's CSV and this comparison's lines.
    std::string CsvText() const;
    // As wide as the figures' table, and tall enough for a few situations; the screen has the
    // last word.
    QSize WantedSize() const;

  signals:
    void AnswerChosen(zem::AnswerAt at);
    void ExportAsked();

  private:
    void FollowTheGradersSheet();
    void OnSheetReplaced();
    void Recompute();
    void Empty();
    void ShowHeader();
    void ShowNotices();
    void ShowDifferences();
    void SpanSituations();
    void Choose(const QModelIndex& index);
    QWidget* FiguresPage();
    QWidget* ChartPage();
    QWidget* DifferencesPage();
    QWidget* BandLegend();
    QLayout* Header(QWidget* contents);
    QLayout* Buttons();

    const GradingSession& session_;
    std::optional<OtherGrades> other_;
    Comparison comparison_;
    AgreementModel figures_;
    DifferencesModel differences_;

    ElidedLabel* lblComparacion = nullptr;
    ElidedLabel* lblOtroCorrector = nullptr;
    ElidedLabel* lblArchivo = nullptr;
    QListWidget* lstAvisos = nullptr;
    QTabWidget* tabs_ = nullptr;
    QTableView* tblCifras = nullptr;
    MeanDifferenceChart* grfDiferencias = nullptr;
    QSpinBox* spnUmbral = nullptr;
    QLabel* lblCuantas = nullptr;
    QTableView* tblDiferencias = nullptr;
    QPushButton* cmdExportar = nullptr;
};

}  // namespace zem
