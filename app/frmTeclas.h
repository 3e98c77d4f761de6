#pragma once

#include "app/SideWindow.h"

namespace zem {

// "Vorgicar con el teclado": a small window beside the grading window with the keys that grade,
// open from F1 for as long as the grader wants it.
class frmTeclas : public SideWindow {
    Q_OBJECT

  public:
    explicit frmTeclas(QWidget* parent);
};

}  // namespace zem
