#include "files/FieldNumber.h"

#include <charconv>
#include <cmath>
#include <iterator>
#include <limits>
#include <string>

namespace zem {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::size_t SkipDigits(std::string_view text, std::size_t i) {
    while (i < text.size() && IsDigit(text[i])) {
        ++i;
    }
    return i;
}

// The longest prefix of `text` of the form [sign] digits [. digits], or [sign] . digits.
std::string_view NumberPrefix(std::string_view text) {
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        ++i;
    }
    const std::size_t digits = i;
    i = SkipDigits(text, i);
    bool any_digit = i > digits;
    if (i < text.size() && text[i] == '.') {
        const std::size_t fraction = SkipDigits(text, i + 1);
        if (fraction > i + 1) {
            any_digit = true;
            i = fraction;
        } else if (any_digit) {
            i = fraction;  // "5." reads as 5
        }
    }
    return any_digit ? text.substr(0, i) : std::string_view{};
}

double RoundHalfEven(double x) {
    // Whole numbers, which most fields hold, need no rounding; from 2^52 on every double is one.
    constexpr double kAllWhole = 4503599627370496.0;
    if (!(std::abs(x) < kAllWhole) || static_cast<double>(static_cast<std::int64_t>(x)) == x) {
        return x;
    }
    const double below = std::floor(x);
    const double rest = x - below;
    if (rest > 0.5) {
        return below + 1;
    }
    if (rest < 0.5) {
        return below;
    }
    return std::fmod(below, 2.0) == 0 ? below : below + 1;
}

// The value of unsigned digits with an optional fraction. Most fields hold a few digits and no
// fraction, which add up exactly in a double.
double Magnitude(std::string_view digits) {
    constexpr std::size_t kExactDigits = 15;
    if (digits.size() <= kExactDigits && digits.find('.') == std::string_view::npos) {
        double value = 0;
        for (const char digit : digits) {
            value = value * 10 + (digit - '0');
        }
        return value;
    }
    double value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value;
}

}  // namespace

double FieldNumber(std::string_view value) {
    std::size_t start = 0;
    while (start < value.size() && value[start] == ' ') {
        ++start;
    }
    std::string_view prefix = NumberPrefix(value.substr(start));
    if (prefix.empty()) {
        return 0;
    }
    const bool negative = prefix.front() == '-';
    if (prefix.front() == '+' || prefix.front() == '-') {
        prefix.remove_prefix(1);
    }
    return negative ? -Magnitude(prefix) : Magnitude(prefix);
}

std::optional<std::int64_t> ToInteger(double number, int bits) {
    const double highest = std::ldexp(1.0, bits - 1) - 1;
    const double rounded = RoundHalfEven(number);
    if (!(rounded >= -highest - 1 && rounded <= highest)) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(rounded);
}

std::string NumberText(std::int32_t number) {
    char buffer[12] = {' '};  // a blank, or the minus sign to_chars writes over it
    char* const start = number < 0 ? buffer : buffer + 1;
    char* const end = std::to_chars(start, std::end(buffer), number).ptr;
    return std::string(buffer, end);
}

}  // namespace zem
