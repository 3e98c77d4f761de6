#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace zem {

// The number written at the start of a field's value, read leniently: leading blanks are
// skipped, then an optional sign, digits and an optional "." with further digits; reading stops
// at the first character that cannot continue the number, and a value that does not start with
// a number gives 0. The decimal point is always ".".
double FieldNumber(std::string_view value);

// A field's number taken to the nearest integer (a half to the even neighbour); empty when the
// result does not fit a signed integer of `bits` bits (16 or 32).
std::optional<std::int64_t> ToInteger(double number, int bits);

// The number text of the grades file: decimal digits after one leading blank, or after a minus
// sign for a negative number (7 is " 7", -3 is "-3").
std::string NumberText(std::int32_t number);

}  // namespace zem
