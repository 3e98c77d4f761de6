#pragma once

#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QString>

class QLabel;

namespace zem {

// Sets a label's text, cut with "…" where it does not fit the label's width; a cut text is shown
// whole in the label's tooltip and given whole to screen readers.
void SetFittedText(QLabel& label, const QString& text);

// A list whose current entry is cut with "…" where it does not fit (whole in the tooltip), and
// whose popup is as wide as its longest entry, up to the screen's width: a 255-character name is
// never cut in the middle without a sign.
class FittedComboBox : public QComboBox {
    Q_OBJECT

  public:
    explicit FittedComboBox(QWidget* parent);

    void showPopup() override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void ShowCurrentWhole();
};

// A table's header whose section texts are cut with "…" where they do not fit their section
// (the model gives them whole, for the tooltip).
class FittedHeaderView : public QHeaderView {
    Q_OBJECT

  public:
    FittedHeaderView(Qt::Orientation orientation, QWidget* parent);

  protected:
    void initStyleOptionForIndex(QStyleOptionHeader* option, int logical_index) const override;
};

// A frame whose caption underlines its access letter below the letters' descenders, where the
// line shows under any letter ("j" hides the usual underline in its own tail).
class CriterionFrame : public QGroupBox {
    Q_OBJECT

  public:
    CriterionFrame(const QString& caption, QWidget* parent);

    // Where the access letter's underline is drawn, in the frame's coordinates.
    QRect AccessLetterUnderline() const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QRect CaptionRect() const;
};

}  // namespace zem
