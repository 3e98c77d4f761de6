#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "files/FileError.h"
#include "sheet/GradeSheet.h"

namespace zem {

// Walks a file's text field by field from position 1, never searching and never going back.
// Every read names the field it expects (in Spanish, e.g. "el nombre del estudiante 3") so that
// a failure says what is wrong and where: the reads throw FileError, which the loaders catch
// and return.
// A field's name in a record of a list, such as "el nombre del estudiante 3".
inline std::string NumberedField(const char* field, int record) {
    return field + std::to_string(record);
}

class FieldWalker {
  public:
    explicit FieldWalker(std::string_view text) : text_(text) {}

    Text Counted(const std::string& field);
    int CountCharacter(const std::string& field);
    double Number(const std::string& field);  // a counted field read with FieldNumber

    // A counted field's number taken to an integer of 16 or 32 bits and checked against the
    // range [low, high].
    std::int16_t Integer16(const std::string& field, int low, int high);
    std::int32_t Integer32(const std::string& field, int low, int high);

    std::size_t Position() const { return next_; }
    std::size_t Size() const { return text_.size(); }

    // An error about the field that starts at `position`.
    FileError ErrorAt(std::size_t position, const std::string& what) const;

  private:
    [[noreturn]] void ThrowPastEnd(const std::string& field) const;
    std::int64_t Integer(const std::string& field, int low, int high, int bits);

    std::string_view text_;
    std::size_t next_ = 1;
};

}  // namespace zem
