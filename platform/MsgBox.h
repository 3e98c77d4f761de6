#pragma once

#include <QString>
#include <vector>

class QWidget;

namespace zem {

// Message box styles are the sum of a button set, an icon and a default button, with the
// values of the Windows API the program's texts and behaviour were first written for.
enum MsgBoxStyle : int {
    MB_OK = 0,
    MB_OKCANCEL = 1,
    MB_YESNOCANCEL = 3,
    MB_YESNO = 4,
    MB_ICONQUESTION = 32,
    MB_ICONWARNING = 48,
    MB_DEFBUTTON1 = 0,
    MB_DEFBUTTON2 = 256,
    MB_DEFBUTTON3 = 512,
};

// The button a message box was closed with.
enum MsgBoxAnswer : int { IDOK = 1, IDCANCEL = 2, IDYES = 6, IDNO = 7 };

// The answers of a style's buttons, in the order its default-button values count them.
std::vector<int> ButtonAnswers(int style);
// What the default button answers: Enter's answer.
int DefaultAnswer(int style);
// What Esc and the box's close button answer: Cancel, else No, else OK.
int EscapeAnswer(int style);

// Modal message boxes.
class MessageBoxes {
  public:
    virtual ~MessageBoxes() = default;
    // Shows `text` under `title` with the buttons, icon and default button of `style`, waits for
    // the answer and returns it.
    virtual int MsgBox(QWidget* parent, const QString& text, int style, const QString& title) = 0;
};

}  // namespace zem
