#pragma once

#include <QWidget>

class QBoxLayout;

namespace zem {

// A window that serves the grading window (the planilla, the keys): it opens without taking the
// keyboard from the grading window, Esc or its own "Cerrar" closes it, and F1 or F2 in it give
// the keyboard back to the grading window.
class SideWindow : public QWidget {
    Q_OBJECT

  public:
    SideWindow(const char* name, const QString& title, QWidget* parent);

    // Shows it, in front, without taking the keyboard.
    void ShowBeside();

  signals:
    void BackToGrading();

  protected:
    // A row with the "Cerrar" button at its right end, for the bottom of the window's layout.
    void AddCloseButton(QBoxLayout& layout);
};

}  // namespace zem
