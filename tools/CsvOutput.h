#pragma once

#include <QSaveFile>
#include <QString>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace zem {

// Where the CSV goes: the standard output, or a file that is replaced whole once everything is
// written (a temporary file beside it takes its name), so that a run that fails midway leaves
// the old file as it was.
class CsvOutput {
  public:
    // The file at `path`, or the standard output when `path` is empty. Returns why it cannot
    // be written (Spanish), or nothing.
    std::optional<std::string> Open(const QString& path);
    void Write(std::string_view bytes);
    // Everything written reaches its place. Returns what did not, and why, or nothing.
    std::optional<std::string> Finish();

  private:
    std::unique_ptr<QSaveFile> file_;  // empty: the standard output
    std::optional<std::string> failure_;
};

}  // namespace zem
