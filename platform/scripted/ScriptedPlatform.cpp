#include "platform/scripted/ScriptedPlatform.h"

#include <QWidget>

namespace zem::scripted {

int MessageBoxes::MsgBox(QWidget* parent, const QString& text, int style, const QString& title) {
    shown.push_back({text, style, title, parent != nullptr && parent->isVisible()});
    if (answers.empty()) {
        return DefaultAnswer(style);
    }
    const int answer = answers.front();
    answers.pop_front();
    return answer;
}

QString FileDialogs::Choose(QWidget*, const FileDialogSettings& settings, FileDialogMode mode) {
    shown.push_back({settings, mode});
    if (choices.empty()) {
        return {};
    }
    const QString choice = choices.front();
    choices.pop_front();
    return choice;
}

bool Editor::Open(const QString& path) {
    opened << path;
    return starts;
}

}  // namespace zem::scripted
