/*
 * Paints a cell as a row of bars from the list of counts the model gives under the delegate's
 * role, over what the base delegate draws, and asks for room for four bars and two lines of text.
 * Bars are scaled against the largest count, and each is labelled with its index below a short
 * baseline.
 */
#include "app/HistogramDelegate.h"

#include <QPainter>
#include <algorithm>

namespace zem {

namespace {
constexpr int kBarWidth = 12;
constexpr int kBarGap = 4;
const QColor kBarColour(0x00, 0x72, 0xB2);  // Okabe-Ito blue, dark enough on white and on grey
}  // namespace

HistogramDelegate::HistogramDelegate(int role, QObject* parent)
    : QStyledItemDelegate(parent), role_(role) {}

void HistogramDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
    QStyledItemDelegate::paint(painter, option, index);  // the cell's background, no text
    // A value that is absent or is not a list gives an empty list, so the loop draws nothing
    // beyond the base painting.
    const QList<int> counts = index.data(role_).value<QList<int>>();
    const int largest = counts.isEmpty() ? 0 : *std::max_element(counts.begin(), counts.end());
    const QFontMetrics metrics(option.font);
    const QRect area = option.rect.adjusted(kBarGap, 2, -kBarGap, -2);
    const int label_height = metrics.height();
    // The height left above the label row, kept at least 1; for example, with an area 40 high and
    // a 16-pixel label, the bars get 24 pixels, and counts {2, 6, 3, 0} give heights 8, 24, 12 and
    // 0.
    const int bar_room = std::max(1, area.height() - label_height);
    painter->save();
    painter->setFont(option.font);
    for (int grade = 0; grade < counts.size(); ++grade) {
        const int left = area.left() + grade * (kBarWidth + kBarGap);
        // Integer division truncates; if every count is zero, each bar has height 0 and only its
        // baseline and label show.
        const int height = largest == 0 ? 0 : counts[grade] * bar_room / largest;
        const QRect bar(left, area.top() + bar_room - height, kBarWidth, height);
        painter->fillRect(bar, kBarColour);
        painter->setPen(Qt::black);
        painter->drawLine(left, area.top() + bar_room, left + kBarWidth - 1, area.top() + bar_room);
        painter->drawText(QRect(left, area.top() + bar_room, kBarWidth, label_height),
                          Qt::AlignCenter, QString::number(grade));
    }
    painter->restore();
}

QSize HistogramDelegate::sizeHint(const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const {
    Q_UNUSED(index);
    // Width: four bars and five gaps, three between the bars and one at each side, 4·12 + 5·4 =
    // 68; height: a line for bars, a line for labels and the 2-pixel margins above and below.
    return {4 * kBarWidth + 5 * kBarGap, 2 * QFontMetrics(option.font).height() + 4};
}

}  // namespace zem
