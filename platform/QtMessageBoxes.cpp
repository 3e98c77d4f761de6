#include "platform/QtMessageBoxes.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

namespace zem {

namespace {

QMessageBox::StandardButton ButtonOf(int answer) {
    switch (answer) {
        case IDCANCEL:
            return QMessageBox::Cancel;
        case IDYES:
            return QMessageBox::Yes;
        case IDNO:
            return QMessageBox::No;
        default:
            return QMessageBox::Ok;
    }
}

// Each button's first letter is its access letter, as in the system's own boxes: Qt makes it
// the button's Alt shortcut, and QMessageBox also answers to the letter alone (after a short
// animated press), on every platform whose key sequences keep mnemonics (all but macOS).
QString TextOf(int answer) {
    switch (answer) {
        case IDCANCEL:
            return QStringLiteral("&Cancelar");
        case IDYES:
            return QStringLiteral("&Sí");
        case IDNO:
            return QStringLiteral("&No");
        default:
            return QStringLiteral("&Aceptar");
    }
}

QMessageBox::Icon IconOf(int style) {
    switch (style & 0xF0) {
        case MB_ICONQUESTION:
            return QMessageBox::Question;
        case MB_ICONWARNING:
            return QMessageBox::Warning;
        default:
            return QMessageBox::NoIcon;
    }
}

}  // namespace

std::unique_ptr<QMessageBox> BuildMessageBox(QWidget* parent, const QString& text, int style,
                                             const QString& title) {
    auto box =
        std::make_unique<QMessageBox>(IconOf(style), title, text, QMessageBox::NoButton, parent);
    box->setTextFormat(Qt::PlainText);
    for (const int answer : ButtonAnswers(style)) {
        box->addButton(ButtonOf(answer))->setText(TextOf(answer));
    }
    box->setDefaultButton(ButtonOf(DefaultAnswer(style)));
    box->setEscapeButton(ButtonOf(EscapeAnswer(style)));
    return box;
}

namespace {

// A box with no window on screen behind it (the start-up question, the offer of unsaved grades)
// would open where its hidden window sits, at the screen's corner: it opens in the middle.
void CentreWithoutVisibleParent(QMessageBox& box, const QWidget* parent) {
    if (parent != nullptr && parent->isVisible()) {
        return;
    }
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return;
    }
    box.adjustSize();
    box.move(screen->availableGeometry().center() - box.rect().center());
}

}  // namespace

int QtMessageBoxes::MsgBox(QWidget* parent, const QString& text, int style, const QString& title) {
    const std::unique_ptr<QMessageBox> box = BuildMessageBox(parent, text, style, title);
    CentreWithoutVisibleParent(*box, parent);
    box->exec();
    for (const int answer : ButtonAnswers(style)) {
        if (box->clickedButton() == box->button(ButtonOf(answer))) {
            return answer;
        }
    }
    return IDCANCEL;
}

}  // namespace zem
