/*
 * A label that keeps its whole text and re-elides it to its width each time it is set or resized.
 */
#include "app/ElidedLabel.h"

#include "app/FittedTexts.h"

namespace zem {

ElidedLabel::ElidedLabel(const char* name, QWidget* parent) : QLabel(parent) {
    setObjectName(QString::fromLatin1(name));
    setTextFormat(Qt::PlainText);
    // With the Ignored horizontal policy the layout can make the label narrower than its hint, and
    // the height stays fixed.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
}

void ElidedLabel::SetWholeText(const QString& text) {
    whole_ = text;
    SetFittedText(*this, whole_);
    updateGeometry();
}

// Asks for the whole text's width plus margins, so the label shows all of it whenever the layout
// has room.
QSize ElidedLabel::sizeHint() const {
    const int margins = contentsMargins().left() + contentsMargins().right() + 2 * margin();
    return {fontMetrics().horizontalAdvance(whole_) + margins, QLabel::sizeHint().height()};
}

QSize ElidedLabel::minimumSizeHint() const {
    return {fontMetrics().averageCharWidth() * 8, QLabel::minimumSizeHint().height()};
}

void ElidedLabel::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    // The contents width has changed, so the text is cut again from the whole text, not from the
    // text shown before.
    SetFittedText(*this, whole_);
}

}  // namespace zem
