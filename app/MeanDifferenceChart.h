#pragma once

#include <QColor>
#include <QWidget>
#include <array>
#include <optional>
#include <vector>

namespace zem {

// One situation's bars: the mean difference of R, P and J (the grader's grade less the other
// corrector's), and each as the figures' table writes it.
struct DifferenceBars {
    QString situation;
    std::array<std::optional<double>, 3> values;
    std::array<QString, 3> texts;
};

// The mean difference per situation as bars around zero, one per criterion: a bar up where the
// grader gave higher grades than the other corrector, down where lower. Drawn by the program,
// with a legend of the three colours; what it shows is also its accessible description and,
// situation by situation, its tooltip.
class MeanDifferenceChart : public QWidget {
    Q_OBJECT

  public:
    explicit MeanDifferenceChart(QWidget* parent);

    void Show(std::vector<DifferenceBars> situations);
    // Okabe-Ito blue, orange and bluish green: apart for colour-blind graders, and apart in
    // lightness too.
    static QColor ColourOf(int criterion);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

  private:
    QRect PlotArea() const;
    // The largest difference the vertical axis reaches, in halves of a point.
    int RangeInHalves() const;
    int SituationAt(QPoint point) const;
    QString Described(const DifferenceBars& bars) const;
    void DrawLegend(QPainter& painter) const;
    void DrawAxis(QPainter& painter, const QRect& plot) const;
    void DrawBars(QPainter& painter, const QRect& plot) const;

    std::vector<DifferenceBars> situations_;
};

}  // namespace zem
