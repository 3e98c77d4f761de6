#pragma once

#include <QLabel>

namespace zem {

// A one-line label that keeps its whole text and shows as much of it as its width allows, cut
// with "…" (whole in the tooltip and for screen readers), at whatever width the layout gives it:
// a 255-character name or a deep folder never widens the window.
class ElidedLabel : public QLabel {
    Q_OBJECT

  public:
    explicit ElidedLabel(const char* name, QWidget* parent);

    void SetWholeText(const QString& text);
    QString WholeText() const { return whole_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    QString whole_;
};

}  // namespace zem
