#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <variant>

namespace zem {

// What is wrong with a file's text, and where: the window turns it into a message box.
struct FileError {
    std::size_t position = 0;  // 1-based position in the file's text; 0 for an empty file
    std::string what;          // Spanish, UTF-8

    friend bool operator==(const FileError&, const FileError&) = default;
};

// The outcome of reading a file: either its parsed content or the error that stopped it.
template <class T>
class Parsed {
  public:
    Parsed(T value) : state_(std::move(value)) {}          // NOLINT: implicit by design
    Parsed(FileError error) : state_(std::move(error)) {}  // NOLINT: implicit by design

    bool ok() const { return std::holds_alternative<T>(state_); }
    const T& value() const { return std::get<T>(state_); }
    T& value() { return std::get<T>(state_); }
    const FileError& error() const { return std::get<FileError>(state_); }

  private:
    std::variant<T, FileError> state_;
};

}  // namespace zem
