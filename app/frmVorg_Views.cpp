// The windows beside the grading window: the planilla (F2, or "Planilla" in the window's context
// menu) and the keys that grade (F1).
#include <QAction>
#include <QScreen>
#include <QTableView>

#include "app/frmPlanilla.h"
#include "app/frmTeclas.h"
#include "app/frmVorg.h"

namespace zem {

void frmVorg::AddViewCommands() {
    auto* planilla = new QAction(QStringLiteral("Planilla"), this);
    planilla->setShortcut(Qt::Key_F2);
    connect(planilla, &QAction::triggered, this, &frmVorg::ShowPlanilla);
    auto* keys = new QAction(QStringLiteral("Vorgicar con el teclado"), this);
    keys->setShortcut(Qt::Key_F1);
    connect(keys, &QAction::triggered, this, &frmVorg::ShowKeys);
    addAction(planilla);
    addAction(keys);
    setContextMenuPolicy(Qt::ActionsContextMenu);
}

void frmVorg::ShowPlanilla() {
    if (planilla_ == nullptr) {
        planilla_ = new frmPlanilla(session_, this);
        connect(planilla_, &frmPlanilla::AnswerChosen, this, &frmVorg::ShowChosenAnswer);
        PlaceBelow(*planilla_);
    }
    planilla_->show();
    planilla_->raise();
    planilla_->activateWindow();
}

// A window beside this one opens below it, where it hides nothing of it, when there is room for
// it there; otherwise where the desktop puts new windows.
void frmVorg::PlaceBelow(QWidget& window) {
    const QRect screen = this->screen()->availableGeometry();
    const QPoint corner = frameGeometry().bottomLeft() + QPoint(0, 1);
    // Room for the window's own frame too, which it does not have before it is first shown.
    constexpr int kTitleBar = 40;
    if (corner.y() + window.height() + kTitleBar <= screen.bottom()) {
        window.resize(std::max(window.width(), frameGeometry().width()), window.height());
        window.move(corner);
    }
}

void frmVorg::ShowKeys() {
    if (keys_ == nullptr) {
        keys_ = new frmTeclas(this);
        PlaceBelow(*keys_);
    }
    keys_->show();
    keys_->raise();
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
