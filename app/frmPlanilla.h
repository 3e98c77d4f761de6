#pragma once

#include "app/PlanillaModel.h"
#include "app/SideWindow.h"

class QLabel;
class QTabWidget;
class QTableView;

namespace zem {

// "Planilla": a window beside the grading window with every answer of the exam, coloured by
// where it stands, and the totals; in a second tab, the exam's statistics. A click or Enter on an
// answer asks the grading window to show it; the planilla itself never changes a grade.
class frmPlanilla : public SideWindow {
    Q_OBJECT

  public:
    frmPlanilla(const GradingSession& session, QWidget* parent);

    QTableView* Table() const { return table_; }
    // As wide as the table and tall enough for twenty students; the screen has the last word.
    QSize WantedSize() const;

  signals:
    void AnswerChosen(zem::AnswerAt at);

  private:
    int PageFrame() const;
    void ShowProgress();
    void FollowTheCurrentAnswer();
    void Choose(const QModelIndex& index);
    QWidget* Legend();

    PlanillaModel model_;
    QTabWidget* tabs_ = nullptr;
    QLabel* progress_ = nullptr;
    QTableView* table_ = nullptr;
};

}  // namespace zem
