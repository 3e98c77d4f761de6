#pragma once

#include <QObject>
#include <QStringList>

#include "platform/Editor.h"

namespace zem {

// The desktop's default application for text files. On Windows the shell opens it and says at
// once whether it could. Elsewhere the opener (xdg-open) is a program of its own that can fail
// after it started (a terminal editor with no terminal): its exit status is watched.
class DesktopEditor : public QObject, public Editor {
  public:
    // `opener`: the program and first arguments that open a file given after them.
    explicit DesktopEditor(QStringList opener = {QStringLiteral("xdg-open")});
    ~DesktopEditor() override;

    void Open(const QString& path, std::function<void()> failed) override;

  private:
    QStringList opener_;
};

}  // namespace zem
