#pragma once

#include <memory>

#include "platform/MsgBox.h"

class QMessageBox;

namespace zem {

// Message boxes drawn by Qt, with Spanish button texts whether or not Qt's Spanish catalogue
// is installed. A button answers to its first letter, with or without Alt.
class QtMessageBoxes : public MessageBoxes {
  public:
    int MsgBox(QWidget* parent, const QString& text, int style, const QString& title) override;
};

// The box MsgBox shows for a style, built but not shown.
std::unique_ptr<QMessageBox> BuildMessageBox(QWidget* parent, const QString& text, int style,
                                             const QString& title);

}  // namespace zem
