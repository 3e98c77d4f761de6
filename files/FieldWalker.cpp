/*
 * Reads a file's fields in order for the loaders, keeping one position that only moves forward. A
 * read past the end, or a number that does not fit or is out of range, becomes a FileError thrown
 * with the field's name and position. Number and the integer reads go through Counted, so each
 * consumes exactly one counted field.
 */
#include "files/FieldWalker.h"

#include <optional>

#include "files/CountedField.h"
#include "files/FieldNumber.h"

namespace zem {

std::string FieldName::ToString() const {
    std::string name(text);
    // Record 0 means no numbered record: ("el nombre del estudiante", 3) gives "el nombre del
    // estudiante 3", and record 0 gives the text alone.
    if (record != 0) {
        name += ' ';
        name += std::to_string(record);
    }
    return name;
}

std::string_view FieldWalker::Counted(FieldName field) {
    const std::optional<CountedField> read = ReadCountedField(text_, next_);
    if (!read) {
        ThrowPastEnd(field);
    }
    next_ = read->next;
    return read->value;
}

int FieldWalker::CountCharacter(FieldName field) {
    const std::optional<zem::CountCharacter> read = ReadCountCharacter(text_, next_);
    if (!read) {
        ThrowPastEnd(field);
    }
    next_ = read->next;
    return read->number;
}

double FieldWalker::Number(FieldName field) {
    return FieldNumber(Counted(field));
}

std::int16_t FieldWalker::Integer16(FieldName field, int low, int high) {
    return static_cast<std::int16_t>(Integer(field, low, high, 16));
}

std::int32_t FieldWalker::Integer32(FieldName field, int low, int high) {
    return static_cast<std::int32_t>(Integer(field, low, high, 32));
}

std::int64_t FieldWalker::Integer(FieldName field, int low, int high, int bits) {
    // Taken before Number moves past the field, so that an error points at the field's start and
    // not at the next one.
    const std::size_t at = next_;
    const std::optional<std::int64_t> integer = ToInteger(Number(field), bits);
    if (!integer) {
        throw ErrorAt(at, field, "no cabe en un entero de " + std::to_string(bits) + " bits");
    }
    if (*integer < low || *integer > high) {
        throw ErrorAt(at, field,
                      "vale " + std::to_string(*integer) + ", fuera del rango de " +
                          std::to_string(low) + " a " + std::to_string(high));
    }
    return *integer;
}

FileError FieldWalker::ErrorAt(std::size_t position, FieldName field, const std::string& what) {
    return FileError{position, field.ToString() + " " + what};
}

void FieldWalker::ThrowPastEnd(FieldName field) const {
    // An empty text gets its own message at position 0, as FileError's rule for an empty file has
    // it.
    if (text_.empty()) {
        throw FileError{0, "el archivo está vacío"};
    }
    throw FileError{text_.size(), "el archivo termina en la posición " +
                                      std::to_string(text_.size()) +
                                      ", antes de este campo: " + field.ToString()};
}

}  // namespace zem
