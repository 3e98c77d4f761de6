/*
 * Widgets and helpers that fit text into the room they have. SetFittedText elides a label's text
 * and keeps the whole text for the tooltip and screen readers. FittedComboBox elides its own
 * current text but widens its popup to the longest item. FittedHeaderView elides each header
 * section in the font it is drawn with. CriterionFrame draws its group box caption itself,
 * together with the underline of the access letter.
 */
#include "app/FittedTexts.h"

#include <QAbstractItemView>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QStyleOptionGroupBox>
#include <QStylePainter>

namespace zem {

void SetFittedText(QLabel& label, const QString& text) {
    // The label's contents width must already be laid out; a label with no width yet gets only "…"
    // or nothing.
    const QString fitted =
        label.fontMetrics().elidedText(text, Qt::ElideRight, label.contentsRect().width());
    label.setText(fitted);
    // The tooltip holds the whole text only when it was actually cut.
    label.setToolTip(fitted == text ? QString() : text);
    label.setAccessibleName(text);
}

FittedComboBox::FittedComboBox(QWidget* parent) : QComboBox(parent) {
    // The tooltip follows the current item's whole text, which the painted box may show cut.
    connect(this, &QComboBox::currentIndexChanged, this, &FittedComboBox::ShowCurrentWhole);
}

void FittedComboBox::ShowCurrentWhole() {
    setToolTip(currentText());
}

void FittedComboBox::showPopup() {
    // The popup is at least as wide as the longest item plus four frame widths and 24 pixels, but
    // never wider than the screen's available width.
    int longest = 0;
    for (int entry = 0; entry < count(); ++entry) {
        longest = std::max(longest, view()->fontMetrics().horizontalAdvance(itemText(entry)));
    }
    const int margins = 4 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 24;
    const int screen_width = screen()->availableGeometry().width();
    view()->setMinimumWidth(std::min(longest + margins, screen_width));
    QComboBox::showPopup();
}

void FittedComboBox::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    // The box is drawn first; then its label is drawn with the current text elided to the width of
    // the edit field.
    const QRect text =
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    option.currentText = fontMetrics().elidedText(option.currentText, Qt::ElideRight, text.width());
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

FittedHeaderView::FittedHeaderView(Qt::Orientation orientation, QWidget* parent)
    : QHeaderView(orientation, parent) {
    setSectionsClickable(true);
    setHighlightSections(false);
}

void FittedHeaderView::initStyleOptionForIndex(QStyleOptionHeader* option,
                                               int logical_index) const {
    QHeaderView::initStyleOptionForIndex(option, logical_index);
    QFont font = this->font();
    // A font the model gives through FontRole replaces the header's own font, so the text is
    // measured in the font it is drawn with.
    if (const QVariant section_font =
            model()->headerData(logical_index, orientation(), Qt::FontRole);
        section_font.canConvert<QFont>()) {
        font = section_font.value<QFont>();
    }
    // Horizontal sections measure their own width, vertical sections the header's width; both lose
    // a header margin on each side.
    const int room = (orientation() == Qt::Horizontal ? sectionSize(logical_index) : width()) -
                     2 * style()->pixelMetric(QStyle::PM_HeaderMargin, option, this);
    option->text = QFontMetrics(font).elidedText(option->text, Qt::ElideRight, room);
}

CriterionFrame::CriterionFrame(const QString& caption, QWidget* parent)
    : QGroupBox(caption, parent) {}

QRect CriterionFrame::CaptionRect() const {
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    return style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, this);
}

// Gives an invalid rect when there is no '&' or it is the last character. Otherwise the underline
// starts after the text before the marker, is as wide as the next character and 1 pixel tall, and
// sits at the descent line, kept inside the widget. For "&Respuesta" it starts at the caption's
// left edge and is as wide as "R".
QRect CriterionFrame::AccessLetterUnderline() const {
    const QString caption = title();
    const qsizetype marker = caption.indexOf(QLatin1Char('&'));
    if (marker < 0 || marker + 1 >= caption.size()) {
        return {};
    }
    const QFontMetrics metrics(font());
    const QRect text = CaptionRect();
    const int baseline = text.top() + (text.height() - metrics.height()) / 2 + metrics.ascent();
    const int left = text.left() + metrics.horizontalAdvance(caption.left(marker));
    const int bottom = std::min(baseline + metrics.descent(), height() - 1);
    return {left, bottom, metrics.horizontalAdvance(caption.at(marker + 1)), 1};
}

// The style draws the frame where its caption would have it, but not the caption, which is drawn
// here, its access letter underlined low enough to show under any letter.
void CriterionFrame::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    // Removing the label subcontrol stops the style from drawing the caption, while the frame
    // still leaves the caption's gap.
    option.subControls &= ~QStyle::SC_GroupBoxLabel;
    painter.drawComplexControl(QStyle::CC_GroupBox, option);
    const QColor ink =
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText);
    QString caption = title();
    // Only the first '&' is removed, the same one that AccessLetterUnderline measures from.
    if (const qsizetype marker = caption.indexOf(QLatin1Char('&')); marker >= 0) {
        caption.remove(marker, 1);
    }
    painter.setPen(ink);
    painter.drawText(CaptionRect(), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, caption);
    if (const QRect line = AccessLetterUnderline(); line.isValid()) {
        painter.fillRect(line, ink);
    }
}

}  // namespace zem
