#pragma once

#include <QString>
#include <QStringList>
#include <deque>
#include <vector>

#include "platform/Platform.h"

// Doubles of the platform for tests: they answer from a script instead of waiting for a user,
// and record what they were asked, so no test ever opens a real modal dialog. A box or dialog
// the script did not foresee fails the running test.
namespace zem::scripted {

// Scripted answers that stand for a key rather than a button: the box's default button
// (Enter) and its escape answer (Esc, or the box's close button).
inline constexpr int kPressEnter = -1;
inline constexpr int kPressEscape = -2;

struct ShownBox {
    QString text;
    int style = 0;
    QString title;
    bool over_visible_window = false;  // whether the parent window was on screen
};

class MessageBoxes : public zem::MessageBoxes {
  public:
    std::deque<int> answers;  // next answers, in order: IDs, kPressEnter or kPressEscape
    std::vector<ShownBox> shown;

    // Answers from the script. With the script used up, the test fails and the box answers as
    // Esc would, which changes the least.
    int MsgBox(QWidget* parent, const QString& text, int style, const QString& title) override;
};

struct ShownDialog {
    FileDialogSettings settings;
    FileDialogMode mode = FileDialogMode::kOpen;
};

class FileDialogs : public zem::FileDialogs {
  public:
    std::deque<QString> choices;  // next chosen paths; an empty text cancels
    std::vector<ShownDialog> shown;

    // With the script used up, the test fails and the dialog is cancelled.
    QString Choose(QWidget* parent, const FileDialogSettings& settings,
                   FileDialogMode mode) override;
};

class Editor : public zem::Editor {
  public:
    bool starts = true;  // whether an editor can be started
    QStringList opened;
    // The failures of the openers that started, for a test to report as the desktop would once
    // an opener gives up.
    std::vector<std::function<void()>> give_up;

    void Open(const QString& path, std::function<void()> failed) override;
};

// All three doubles, ready to hand to the window.
struct ScriptedPlatform {
    MessageBoxes boxes;
    FileDialogs dialogs;
    Editor editor;
    zem::Platform platform{boxes, dialogs, editor};
};

}  // namespace zem::scripted
