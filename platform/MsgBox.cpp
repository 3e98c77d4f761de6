/*
 * Turns a style's button bits into the answers of its buttons, and picks from those buttons what
 * Enter and Esc answer.
 */
#include "platform/MsgBox.h"

#include <algorithm>

namespace zem {

std::vector<int> ButtonAnswers(int style) {
    // The low four bits hold the button set; any other set, such as 2, gets OK alone.
    switch (style & 0xF) {
        case MB_OKCANCEL:
            return {IDOK, IDCANCEL};
        case MB_YESNOCANCEL:
            return {IDYES, IDNO, IDCANCEL};
        case MB_YESNO:
            return {IDYES, IDNO};
        default:
            return {IDOK};
    }
}

int DefaultAnswer(int style) {
    const std::vector<int> answers = ButtonAnswers(style);
    // The default-button bits over 256 give the button index: MB_YESNO + MB_DEFBUTTON2 = 260 gives
    // 1, IDNO. An index past the buttons falls back to the first.
    const auto index = static_cast<std::size_t>((style & 0xF00) / MB_DEFBUTTON2);
    return answers[index < answers.size() ? index : 0];
}

int EscapeAnswer(int style) {
    const std::vector<int> answers = ButtonAnswers(style);
    // Cancel wins over No, so Yes/No/Cancel escapes to Cancel and Yes/No to No.
    for (const int answer : {IDCANCEL, IDNO}) {
        if (std::find(answers.begin(), answers.end(), answer) != answers.end()) {
            return answer;
        }
    }
    return IDOK;
}

}  // namespace zem
