/*
 * Keeps one DifferenceBars per situation, set by Show, which also rebuilds the accessible
 * description and asks for a new layout and painting. paintEvent fills the widget white and draws
 * the legend, then the axis and bars inside the area PlotArea leaves after its margins. The axis
 * and the bars both scale by RangeInHalves, so ticks and bar heights agree. Tooltips map the
 * pointer's x to a situation through SituationAt, using the same equal-width groups DrawBars lays
 * out, and show the same line Described gives the description.
 */
#include "app/MeanDifferenceChart.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>
#include <cmath>

#include "agreement/DecimalText.h"

namespace zem {

namespace {

constexpr int kGap = 6;
constexpr int kWidestSituation = 56;  // a bar group's width, at most
constexpr int kNarrowestSituation = 30;
// Indexed by criterion, 0 to 2, in the same order as the values, the texts and ColourOf.
constexpr const char* kCriterionNames[] = {"R pertinencia", "P consistencia", "J justificación"};
constexpr char kCriterionLetters[] = {'R', 'P', 'J'};

// A tick's label: halves of a point with a decimal comma, and "+" above zero.
QString TickText(int halves) {
    // halves 3 gives the ratio 3/2, written with one decimal and a comma; only a positive value
    // gets the "+", so zero and negatives keep DecimalText's own text.
    const std::string text = DecimalText(Ratio{halves, 2}, 1, ',');
    return (halves > 0 ? QStringLiteral("+") : QString()) + QString::fromStdString(text);
}

}  // namespace

MeanDifferenceChart::MeanDifferenceChart(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("grfDiferencias"));
    setAccessibleName(QStringLiteral("Diferencia media por situación"));
    // paintEvent fills its whole rectangle before drawing, so Qt need not erase the background
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

QColor MeanDifferenceChart::ColourOf(int criterion) {
    static const QColor colours[] = {QColor(0x00, 0x72, 0xB2), QColor(0xE6, 0x9F, 0x00),
                                     QColor(0x00, 0x9E, 0x73)};
    // A criterion outside 0 to 2 takes the nearest end's colour instead of reading past the table.
    return colours[std::clamp(criterion, 0, 2)];
}

void MeanDifferenceChart::Show(std::vector<DifferenceBars> situations) {
    situations_ = std::move(situations);
    QStringList lines{
        QStringLiteral("Diferencia media por situación: su nota menos la del otro corrector; "
                       "positiva si usted puso notas más altas, negativa si más bajas.")};
    for (const DifferenceBars& bars : situations_) {
        lines << Described(bars);
    }
    setAccessibleDescription(lines.join(QLatin1Char('\n')));
    // The size hints depend on how many situations there are, so the layout is asked to measure
    // again.
    updateGeometry();
    update();
}

// "1/a [E]: R 0,3333, P -0,5000, J —".
QString MeanDifferenceChart::Described(const DifferenceBars& bars) const {
    QStringList figures;
    for (int c = 0; c < 3; ++c) {
        figures << QStringLiteral("%1 %2").arg(QString(QLatin1Char(kCriterionLetters[c])),
                                               bars.texts[static_cast<std::size_t>(c)]);
    }
    return bars.situation + QStringLiteral(": ") + figures.join(QStringLiteral(", "));
}

QSize MeanDifferenceChart::sizeHint() const {
    // An empty chart is measured as if it had one situation; with 5 situations, the hint is 80 +
    // 5·56 = 360 pixels wide.
    const int situations = std::max<int>(1, static_cast<int>(situations_.size()));
    return {80 + situations * kWidestSituation, 260};
}

QSize MeanDifferenceChart::minimumSizeHint() const {
    const int situations = std::max<int>(1, static_cast<int>(situations_.size()));
    return {80 + situations * kNarrowestSituation, 180};
}

int MeanDifferenceChart::RangeInHalves() const {
    double largest = 0;
    for (const DifferenceBars& bars : situations_) {
        for (const std::optional<double>& value : bars.values) {
            // A missing value counts as zero.
            largest = std::max(largest, value ? std::abs(*value) : 0.0);
        }
    }
    // Twice the largest magnitude, rounded up to whole halves; the small subtraction keeps a value
    // that is a half-point multiple plus rounding noise from going up a step. For example, 0.8
    // gives 1.6 and then 2, so the axis reaches ±1,0. The clamp gives all-zero data ±0,5 and stops
    // the axis at ±3,0.
    return std::clamp(static_cast<int>(std::ceil(largest * 2 - 1e-9)), 1, 6);
}

// Room on the left for the ticks' labels, above for the legend, below for the situations.
QRect MeanDifferenceChart::PlotArea() const {
    const QFontMetrics metrics = fontMetrics();
    // The widest usual tick label plus a gap on each side.
    const int left = metrics.horizontalAdvance(QStringLiteral("+0,0")) + 2 * kGap;
    const int top = metrics.height() + 3 * kGap;
    const int bottom = metrics.height() + 2 * kGap;
    return rect().adjusted(left, top, -kGap, -bottom);
}

int MeanDifferenceChart::SituationAt(QPoint point) const {
    const QRect plot = PlotArea();
    // -1 for a point left or right of the plot, or with no situations; event hides the tooltip
    // then.
    if (situations_.empty() || point.x() < plot.left() || point.x() > plot.right()) {
        return -1;
    }
    const int count = static_cast<int>(situations_.size());
    // Equal-width groups, as DrawBars draws them. With a plot 300 wide and 5 situations, x 130
    // past the left edge gives 130·5/300 = 2. The min keeps the result inside the list.
    return std::min(count - 1, (point.x() - plot.left()) * count / std::max(1, plot.width()));
}

bool MeanDifferenceChart::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const int situation = SituationAt(help->pos());
        if (situation >= 0) {
            QToolTip::showText(help->globalPos(),
                               Described(situations_[static_cast<std::size_t>(situation)]), this);
        } else {
            QToolTip::hideText();
        }
        // The tooltip event counts as handled whether a text was shown or hidden.
        return true;
    }
    return QWidget::event(event);
}

void MeanDifferenceChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setPen(Qt::black);
    DrawLegend(painter);
    const QRect plot = PlotArea();
    // On a widget too small for a plot, only the white fill and the legend are drawn.
    if (plot.width() <= 0 || plot.height() <= 0) {
        return;
    }
    DrawAxis(painter, plot);
    DrawBars(painter, plot);
}

void MeanDifferenceChart::DrawLegend(QPainter& painter) const {
    const QFontMetrics metrics = fontMetrics();
    // Each legend swatch is a little shorter than the font's ascent and is centred on the text
    // line, starting at the plot's left edge.
    const int box = metrics.ascent() - 2;
    int x = PlotArea().left();
    const int y = kGap;
    for (int c = 0; c < 3; ++c) {
        painter.fillRect(QRect(x, y + (metrics.height() - box) / 2, box, box), ColourOf(c));
        x += box + kGap;
        const QString name = QString::fromUtf8(kCriterionNames[c]);
        painter.drawText(QRect(x, y, metrics.horizontalAdvance(name) + 1, metrics.height()),
                         Qt::AlignLeft | Qt::AlignVCenter, name);
        x += metrics.horizontalAdvance(name) + 3 * kGap;
    }
}

// The ticks every half point, or every point on a wide range; the zero line drawn last, over the
// grid, where the bars start.
void MeanDifferenceChart::DrawAxis(QPainter& painter, const QRect& plot) const {
    const int range = RangeInHalves();
    // Above 3 halves, ticks go every whole point: range 4 gives ticks at -4, -2, 0, 2 and 4
    // halves, that is -2 to +2 points.
    const int step = range > 3 ? 2 : 1;
    const int zero = plot.center().y();
    const double half_height = plot.height() / 2.0;
    const QFontMetrics metrics = fontMetrics();
    for (int halves = -range; halves <= range; halves += step) {
        // Tick positions are measured from the centre line, so the outermost ticks fall on the
        // plot's top and bottom.
        const int y = zero - static_cast<int>(std::lround(halves * half_height / range));
        painter.setPen(QColor(0xDD, 0xDD, 0xDD));
        painter.drawLine(plot.left(), y, plot.right(), y);
        painter.setPen(Qt::black);
        painter.drawText(QRect(0, y - metrics.height() / 2, plot.left() - kGap, metrics.height()),
                         Qt::AlignRight | Qt::AlignVCenter, TickText(halves));
    }
    painter.setPen(QPen(Qt::black, 1));
    painter.drawLine(plot.left(), zero, plot.right(), zero);
    painter.drawLine(plot.left(), plot.top(), plot.left(), plot.bottom());
}

void MeanDifferenceChart::DrawBars(QPainter& painter, const QRect& plot) const {
    const int count = static_cast<int>(situations_.size());
    if (count == 0) {
        return;
    }
    const double group = static_cast<double>(plot.width()) / count;
    // Each bar is 80% of its group split in three, but no wider than in a 56-pixel group; on a
    // wide plot, the bars stay about 15 pixels and the gaps between groups grow instead.
    const double bar = std::min(group * 0.8 / 3, kWidestSituation * 0.8 / 3);
    const int zero = plot.center().y();
    // Pixels per point: half the plot's height over the range in points; a plot 200 high with a
    // range of 3 halves gives 100 / 1.5 ≈ 66.7.
    const double scale = plot.height() / 2.0 / (RangeInHalves() / 2.0);
    const QFontMetrics metrics = fontMetrics();
    for (int s = 0; s < count; ++s) {
        const DifferenceBars& bars = situations_[static_cast<std::size_t>(s)];
        const double centre = plot.left() + group * (s + 0.5);
        for (int c = 0; c < 3; ++c) {
            const std::optional<double>& value = bars.values[static_cast<std::size_t>(c)];
            if (!value) {
                continue;
            }
            // Offsets of -1.5, -0.5 and +0.5 bar widths centre the three bars, taken together, on
            // the group's centre.
            const int left = static_cast<int>(std::lround(centre + (c - 1.5) * bar));
            // A difference of zero still shows, as a flat bar on the zero line.
            int height = static_cast<int>(std::lround(*value * scale));
            if (height == 0) {
                height = 2;
            }
            // The rectangle starts at the zero line with a negative height, so a positive
            // difference rises and a negative one falls; normalized turns it into a valid
            // rectangle either way.
            const QRect shape =
                QRect(left, zero, static_cast<int>(std::lround(bar)), -height).normalized();
            painter.fillRect(shape, ColourOf(c));
            painter.setPen(Qt::black);
            // Shrunk by one pixel, so that the 1-pixel outline falls inside the filled area
            // instead of one pixel past its right and bottom edges.
            painter.drawRect(shape.adjusted(0, 0, -1, -1));
        }
        // The situation's label gets the group's width less 2 pixels and is cut with an ellipsis
        // to fit.
        const int width = static_cast<int>(group) - 2;
        painter.drawText(QRect(static_cast<int>(centre) - width / 2, plot.bottom() + kGap, width,
                               metrics.height()),
                         Qt::AlignHCenter | Qt::AlignTop,
                         metrics.elidedText(bars.situation, Qt::ElideRight, width));
    }
}

}  // namespace zem
