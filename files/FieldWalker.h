#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "files/FileError.h"
#include "sheet/GradeSheet.h"

namespace zem {

// The Spanish name of a field, such as "el nombre del estudiante 3": a text and, for a field of
// a numbered record, the record's number. It becomes a string only when an error names it.
struct FieldName {
    const char* text;
    int record = 0;  // 0: not a field of a numbered record

    std::string ToString() const;
};

// Walks a file's text field by field from position 1, never searching and never going back.
// Every read names the field it expects so that a failure says what is wrong and where: the
// reads throw FileError, which the loaders catch and return.
class FieldWalker {
  public:
    explicit FieldWalker(std::string_view text) : text_(text) {}

    std::string_view Counted(FieldName field);  // a view into the text being walked
    int CountCharacter(FieldName field);
    double Number(FieldName field);  // a counted field read with FieldNumber

    // A counted field's number taken to an integer of 16 or 32 bits and checked against the
    // range [low, high].
    std::int16_t Integer16(FieldName field, int low, int high);
    std::int32_t Integer32(FieldName field, int low, int high);

    // 1-based position of the next field.
    std::size_t Position() const { return next_; }

    // An error about the field that starts at `position`.
    static FileError ErrorAt(std::size_t position, FieldName field, const std::string& what);

  private:
    [[noreturn]] void ThrowPastEnd(FieldName field) const;
    std::int64_t Integer(FieldName field, int low, int high, int bits);

    std::string_view text_;
    std::size_t next_ = 1;
};

}  // namespace zem
