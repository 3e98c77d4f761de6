#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "sheet/GradeSheet.h"

// The counted-field encoding shared by the configuration and the grades file: fields laid end
// to end with no separators, each a length character (its byte value) followed by that many
// characters, or a single raw count character. Positions are 1-based.
namespace zem {

struct CountedField {
    std::string_view value;  // a view into the text read
    std::size_t next = 0;    // position of the field that follows
};

// The counted field whose length character stands at `position`; a value that runs past the end
// of the text is cut short there. Empty when there is no character at `position`.
std::optional<CountedField> ReadCountedField(std::string_view text, std::size_t position);

// The number held by the raw count character at `position`, and the next position.
struct CountCharacter {
    int number = 0;
    std::size_t next = 0;
};
std::optional<CountCharacter> ReadCountCharacter(std::string_view text, std::size_t position);

// Appending fields to a text being built. The value of a counted field is at most 255
// characters and a count character at most 255: callers keep to both.
void AppendCountedField(Text& text, std::string_view value);
void AppendCountCharacter(Text& text, int number);

// The two transform points of every whole-file text. A file holds exactly the text that was
// built, and a text read back is exactly the file's content.
inline Text DecodeFileText(Text text) {
    return text;
}
inline Text EncodeFileText(Text text) {
    return text;
}

}  // namespace zem
