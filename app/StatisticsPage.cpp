/*
 * Lays out the planilla's statistics page: an explanatory label above a read-only table over a
 * StatisticsModel of the session. A HistogramDelegate paints the histogram column from the
 * grade-counts role. After each model reset, the situation cells are spanned again and the columns
 * are resized to their contents.
 */
#include "app/StatisticsPage.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>

#include "app/HistogramDelegate.h"

namespace zem {

namespace {
// Cap on any column's width in pixels, so long header or cell text cannot widen a column past it.
constexpr int kWidestColumn = 160;
}  // namespace

StatisticsPage::StatisticsPage(const GradingSession& session, QWidget* parent)
    : QWidget(parent), model_(session) {
    setObjectName(QStringLiteral("pagEstadistica"));
    auto* reading = new QLabel(
        QStringLiteral("Cuántas respuestas tienen cada código, y la media y el desvío estándar de "
                       "las notas de 0 a 3 (sin NR ni las sin vorgicar)."),
        this);
    reading->setWordWrap(true);
    table_ = new QTableView(this);
    table_->setObjectName(QStringLiteral("tblEstadistica"));
    table_->setAccessibleName(QStringLiteral("Estadística del examen"));
    table_->setModel(&model_);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionMode(QAbstractItemView::NoSelection);
    table_->setTabKeyNavigation(false);
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    table_->horizontalHeader()->setMaximumSectionSize(kWidestColumn);
    table_->setItemDelegateForColumn(
        StatisticsModel::kHistogram,
        new HistogramDelegate(StatisticsModel::kGradeCountsRole, table_));
    // Rows of one height, set once: measuring every row again at each grade would cost more than
    // the recount.
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Each row is two lines of the table's font tall, plus 4 pixels.
    table_->verticalHeader()->setDefaultSectionSize(2 * table_->fontMetrics().height() + 4);
    // Spans depend on the rows, which change only on a reset; Recount's dataChanged leaves them as
    // they are.
    connect(&model_, &QAbstractItemModel::modelReset, this, &StatisticsPage::SpanSituations);
    SpanSituations();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(reading);
    layout->addWidget(table_, 1);
}

// A situation's label once, beside its three criteria.
void StatisticsPage::SpanSituations() {
    // Old spans go first, since a new sheet may have fewer groups, or groups in other places.
    table_->clearSpans();
    for (int row = 0; row < model_.rowCount(); ++row) {
        if (const int span = model_.SituationSpan(row); span > 1) {
            table_->setSpan(row, StatisticsModel::kSituation, span, 1);
        }
    }
    // Columns are fitted only here, after a reset, and not at each grade.
    table_->resizeColumnsToContents();
}

}  // namespace zem
