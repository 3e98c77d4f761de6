#pragma once

#include <QWidget>

#include "app/PlanillaModel.h"

class QLabel;
class QTableView;

namespace zem {

// "Planilla": a window beside the grading window with every answer of the exam, coloured by
// where it stands, and the totals. A click or Enter on an answer asks the grading window to show
// it; the planilla itself never changes a grade.
class frmPlanilla : public QWidget {
    Q_OBJECT

  public:
    frmPlanilla(const GradingSession& session, QWidget* parent);

    QTableView* Table() const { return table_; }

  signals:
    void AnswerChosen(zem::AnswerAt at);

  private:
    void ShowProgress();
    void FitToContents();
    void Choose(const QModelIndex& index);
    QWidget* Legend();

    PlanillaModel model_;
    QLabel* progress_ = nullptr;
    QTableView* table_ = nullptr;
};

}  // namespace zem
