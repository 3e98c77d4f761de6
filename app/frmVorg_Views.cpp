// The windows beside the grading window: the planilla (F2, or "Planilla" in the window's context
// menu), the keys that grade (F1) and the comparison with the other corrector (F4, opened in
// frmVorg_Comparison.cpp).
#include <QAction>
#include <QApplication>
#include <QScreen>
#include <QTableView>

#include "app/WindowPlacement.h"
#include "app/frmPlanilla.h"
#include "app/frmTeclas.h"
#include "app/frmVorg.h"

namespace zem {

void frmVorg::AddViewCommands() {
    auto* planilla = new QAction(QStringLiteral("Planilla"), this);
    planilla->setObjectName(QStringLiteral("actPlanilla"));
    planilla->setShortcut(Qt::Key_F2);
    connect(planilla, &QAction::triggered, this, &frmVorg::ShowPlanilla);
    auto* keys = new QAction(QStringLiteral("Vorgicar con el teclado"), this);
    keys->setObjectName(QStringLiteral("actTeclas"));
    keys->setShortcut(Qt::Key_F1);
    connect(keys, &QAction::triggered, this, &frmVorg::ShowKeys);
    auto* compare = new QAction(QStringLiteral("Comparar con el otro corrector…"), this);
    compare->setObjectName(QStringLiteral("actComparar"));
    compare->setShortcut(Qt::Key_F4);
    connect(compare, &QAction::triggered, this, &frmVorg::ShowComparison);
    addAction(planilla);
    addAction(keys);
    addAction(compare);
    setContextMenuPolicy(Qt::ActionsContextMenu);
}

void frmVorg::ShowPlanilla() {
    if (planilla_ == nullptr) {
        planilla_ = new frmPlanilla(session_, this);
        connect(planilla_, &frmPlanilla::AnswerChosen, this, &frmVorg::ShowChosenAnswer);
        OpenBeside(*planilla_, planilla_->WantedSize());
    }
    ShowKeepingTheKeyboard(*planilla_);
}

void frmVorg::ShowKeys() {
    if (keys_ == nullptr) {
        keys_ = new frmTeclas(this);
        OpenBeside(*keys_, keys_->size());
    }
    ShowKeepingTheKeyboard(*keys_);
}

// The window opens in front, and the keyboard stays where it was: a platform that gives the new
// window the keyboard all the same (or a window manager that does) is overruled.
void frmVorg::ShowKeepingTheKeyboard(SideWindow& window) {
    QWidget* const focused = QApplication::focusWidget();
    window.ShowBeside();
    if (focused != nullptr && focused->window() == this) {
        activateWindow();
        focused->setFocus(Qt::ActiveWindowFocusReason);
    }
}

// A window that serves this one goes where it covers nothing of it, sized to the room there; F1
// and F2 in it bring the keyboard back here.
void frmVorg::OpenBeside(SideWindow& window, QSize wanted) {
    connect(&window, &SideWindow::BackToGrading, this, [this] {
        raise();
        activateWindow();
    });
    const QRect screen = this->screen()->availableGeometry();
    const QRect inside = geometry();
    const QMargins margins(
        inside.left() - frameGeometry().left(), inside.top() - frameGeometry().top(),
        frameGeometry().right() - inside.right(), frameGeometry().bottom() - inside.bottom());
    QRect placed = PlaceBeside(screen, frameGeometry(), margins, wanted);
    // A desktop that centres the grading window leaves little room below it: rather than a
    // window a few rows tall, the grading window goes up to the top of the screen first.
    if (placed.height() < wanted.height() / 2 && frameGeometry().top() > screen.top()) {
        move(x(), screen.top());
        placed = PlaceBeside(screen, frameGeometry(), margins, wanted);
    }
    window.setGeometry(placed);
}

// An answer chosen in the planilla: shown here as the keys show one, with this window in front.
void frmVorg::ShowChosenAnswer(AnswerAt at) {
    if (!session_.IsListed()) {
        return;
    }
    raise();
    activateWindow();
    ShowAnswer(at);
}

}  // namespace zem
