#pragma once

#include <QWidget>

#include "app/StatisticsModel.h"

class QTableView;

namespace zem {

// The planilla's "Estadística": the exam's own numbers, situation by situation and over the
// whole exam, following every grade.
class StatisticsPage : public QWidget {
    Q_OBJECT

  public:
    StatisticsPage(const GradingSession& session, QWidget* parent);

    QTableView* Table() const { return table_; }

  private:
    void SpanSituations();

    StatisticsModel model_;
    QTableView* table_ = nullptr;
};

}  // namespace zem
