/*
 * Reads fields of the counted encoding at 1-based positions and appends fields to a text being
 * built. A read returns nothing when no character stands at the position asked for, and otherwise
 * hands back a view into the text together with the position that follows.
 */
#include "files/CountedField.h"

#include <cassert>

namespace zem {

namespace {
unsigned char CodeAt(std::string_view text, std::size_t position) {
    return static_cast<unsigned char>(text[position - 1]);
}
}  // namespace

std::optional<CountedField> ReadCountedField(std::string_view text, std::size_t position) {
    if (position < 1 || position > text.size()) {
        return std::nullopt;
    }
    const std::size_t length = CodeAt(text, position);
    // substr's 0-based start `position` is the character right after the length character, and
    // substr clamps the count at the end. A length character of value 3 at position 1 gives
    // text[1..3] and next 5.
    return CountedField{text.substr(position, length), position + length + 1};
}

std::optional<CountCharacter> ReadCountCharacter(std::string_view text, std::size_t position) {
    if (position < 1 || position > text.size()) {
        return std::nullopt;
    }
    return CountCharacter{CodeAt(text, position), position + 1};
}

void AppendCountedField(Text& text, std::string_view value) {
    assert(value.size() <= 255);
    AppendCountCharacter(text, static_cast<int>(value.size()));
    text.append(value);
}

void AppendCountCharacter(Text& text, int number) {
    assert(number >= 0 && number <= 255);
    text.push_back(static_cast<char>(static_cast<unsigned char>(number)));
}

}  // namespace zem
