#pragma once

#include <optional>
#include <string_view>

#include <QString>

#include "files/Disk.h"
#include "files/FileError.h"
#include "sheet/GradeSheet.h"

namespace zem {

// The whole content of a file as one text, every byte as it is (CR and LF included), or why it
// could not be read. Only a regular file is read: a named pipe, a device or a socket is refused
// without waiting on it, so that no choice in a file dialog can hang the window.
Parsed<Text> ReadFileText(const QString& path);

// Writes the bytes, exactly, as the file's whole new content. The write is atomic: the bytes go
// to a temporary file in the same folder, which replaces the target only once it is complete and
// on the disk, so an existing file is either left exactly as it was or wholly replaced; the call
// returns once the new name is on the disk too. A target that exists and is not a regular file is
// refused. Returns why it failed, or nothing.
std::optional<FileError> WriteFileBytes(const QString& path, std::string_view bytes,
                                        Disk& disk = SystemDisk());

// The text followed by CR LF, the line end the grades file and the report end with, written as
// WriteFileBytes writes.
std::optional<FileError> WriteFileText(const QString& path, const Text& text,
                                       Disk& disk = SystemDisk());

// Why `path` cannot take a saved file: it exists and is a folder, a named pipe, a device or a
// socket. Nothing when it is a regular file or does not exist.
std::optional<FileError> NotARegularFile(const QString& path);

}  // namespace zem
