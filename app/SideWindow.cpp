/*
 * Sets up behaviour shared by the side windows. The constructor makes the widget a top-level
 * window that shows without activating, and adds Esc and F1/F2 actions to it. ShowBeside brings
 * the window forward, and AddCloseButton gives subclasses a right-aligned close row.
 */
#include "app/SideWindow.h"

#include <QAction>
#include <QBoxLayout>
#include <QPushButton>

namespace zem {

SideWindow::SideWindow(const char* name, const QString& title, QWidget* parent)
    : QWidget(parent, Qt::Window) {
    setObjectName(QString::fromLatin1(name));
    setWindowTitle(title);
    // Without this attribute, show() would take the keyboard from the grading window.
    setAttribute(Qt::WA_ShowWithoutActivating);
    auto* close = new QAction(this);
    close->setShortcut(Qt::Key_Escape);
    connect(close, &QAction::triggered, this, &QWidget::close);
    auto* back = new QAction(this);
    back->setShortcuts({QKeySequence(Qt::Key_F1), QKeySequence(Qt::Key_F2)});
    connect(back, &QAction::triggered, this, &SideWindow::BackToGrading);
    // Actions added to the widget keep Qt's default window shortcut context, so these keys act
    // only while this window is active.
    addActions({close, back});
}

void SideWindow::ShowBeside() {
    show();
    raise();
}

void SideWindow::AddCloseButton(QBoxLayout& layout) {
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    auto* close = new QPushButton(QStringLiteral("&Cerrar"), this);
    close->setObjectName(QStringLiteral("cmdCerrar"));
    // Enter in the window does not press Cerrar.
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    row->addWidget(close);
    layout.addLayout(row);
}

}  // namespace zem
