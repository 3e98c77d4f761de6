#pragma once

#include <optional>

#include <QString>

#include "files/FileError.h"
#include "sheet/GradeSheet.h"

namespace zem {

// The whole content of a file as one text, every byte as it is (CR and LF included), or why it
// could not be read.
Parsed<Text> ReadFileText(const QString& path);

// Writes the text followed by CR LF as the file's whole new content. The write is atomic: the
// bytes go to a temporary file in the same folder, which replaces the target only once it is
// complete, so an existing file is either left exactly as it was or wholly replaced. Returns
// why it failed, or nothing.
std::optional<FileError> WriteFileText(const QString& path, const Text& text);

}  // namespace zem
