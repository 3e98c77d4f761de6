#pragma once

#include <QObject>
#include <QStringList>

#include "platform/Editor.h"

namespace zem {

// The text editor. On Windows it is Notepad, started in a normal window on the file, in the
// file's folder; whether it started is known at once. Elsewhere it is the desktop's default
// application for text files, through its opener (xdg-open), a program of its own that can fail
// after it started (a terminal editor with no terminal): its exit status is watched.
class DesktopEditor : public QObject, public Editor {
  public:
    // `opener`: the program and first arguments that open a file given after them.
    explicit DesktopEditor(QStringList opener = DefaultOpener());
    ~DesktopEditor() override;

    void Open(const QString& path, std::function<void()> failed) override;

    static QStringList DefaultOpener();

  private:
    QStringList opener_;
};

}  // namespace zem
