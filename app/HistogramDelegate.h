#pragma once

#include <QStyledItemDelegate>

namespace zem {

// Draws a cell's four grade counts (a QList<int> under `role`) as a small histogram: one bar for
// each grade 0 to 3, left to right, as tall as its share of the largest count, with the grade
// under it. The cell's tooltip and accessible text say the counts in words.
class HistogramDelegate : public QStyledItemDelegate {
    Q_OBJECT

  public:
    HistogramDelegate(int role, QObject* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

  private:
    int role_;
};

}  // namespace zem
