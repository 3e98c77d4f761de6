/*
 * Each double records the request, then takes the next scripted answer from the front of its
 * deque; an empty script reports a test failure and gives the least disruptive answer.
 */
#include "platform/scripted/ScriptedPlatform.h"

#include <gtest/gtest.h>

#include <QWidget>

namespace zem::scripted {

int MessageBoxes::MsgBox(QWidget* parent, const QString& text, int style, const QString& title) {
    // Recorded before the script is consulted, so an unscripted box still appears in `shown`.
    shown.push_back({text, style, title, parent != nullptr && parent->isVisible()});
    if (answers.empty()) {
        ADD_FAILURE() << "a message box the test did not script: \"" << text.toStdString()
                      << "\" (style " << style << ")";
        return EscapeAnswer(style);
    }
    const int answer = answers.front();
    answers.pop_front();
    // The two key values are resolved against the box's style, so a script need not know which
    // button is the default; any other value is returned as given, even one the style has no
    // button for.
    if (answer == kPressEnter) {
        return DefaultAnswer(style);
    }
    return answer == kPressEscape ? EscapeAnswer(style) : answer;
}

QString FileDialogs::Choose(QWidget*, const FileDialogSettings& settings, FileDialogMode mode) {
    shown.push_back({settings, mode});
    if (choices.empty()) {
        ADD_FAILURE() << "a file dialog the test did not script: \""
                      << settings.DialogTitle.toStdString() << "\"";
        return {};
    }
    const QString choice = choices.front();
    choices.pop_front();
    return choice;
}

void Editor::Open(const QString& path, std::function<void()> failed) {
    opened << path;
    // With `starts` set, the failure callback is kept for the test to call later; otherwise it
    // runs at once, inside Open.
    if (starts) {
        give_up.push_back(std::move(failed));
    } else {
        failed();
    }
}

}  // namespace zem::scripted
