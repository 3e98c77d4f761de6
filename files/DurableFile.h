#pragma once

#include <QFile>
#include <QString>
#include <optional>
#include <string_view>

namespace zem {

// A file whose every write has reached the disk when the call returns, so that a crash or a
// power cut right after it loses nothing written.
class DurableFile {
  public:
    // Creates the file, never replacing one, with `bytes` in it, and makes its folder entry reach
    // the disk too. Returns why it failed, or nothing.
    std::optional<QString> Create(const QString& path, std::string_view bytes);
    // Appends `bytes` at the end. Returns why it failed, or nothing; after a failure the file may
    // end with part of `bytes`.
    std::optional<QString> Append(std::string_view bytes);
    void Close() { file_.close(); }
    bool IsOpen() const { return file_.isOpen(); }
    QString Path() const { return file_.fileName(); }

  private:
    QFile file_;
};

// Makes what was written to an open file reach the disk.
bool SyncToDisk(QFile& file);
// Makes the entries of a folder (a file created, renamed or removed in it) reach the disk.
bool SyncFolder(const QString& folder);
// Removes a file, and makes its removal reach the disk.
bool RemoveDurably(const QString& path);

}  // namespace zem
