#include "agreement/DecimalText.h"

#include <cmath>
#include <cstdint>

namespace zem {

namespace {

// Products of a figure's integers and a power of ten need more than 64 bits.
__extension__ typedef unsigned __int128 Wide;

Wide PowerOfTen(int places) {
    Wide power = 1;
    for (int i = 0; i < places; ++i) {
        power *= 10;
    }
    return power;
}

std::uint64_t Magnitude(std::int64_t number) {
    return number < 0 ? 0 - static_cast<std::uint64_t>(number) : static_cast<std::uint64_t>(number);
}

// |value| × 10^places, rounded half up: ⌊(2·|n|·10^places + d) / 2d⌋.
std::uint64_t ScaledRatio(const Ratio& value, int places) {
    const Wide twice = 2 * static_cast<Wide>(Magnitude(value.numerator)) * PowerOfTen(places);
    const Wide denominator = Magnitude(value.denominator);
    return static_cast<std::uint64_t>((twice + denominator) / (2 * denominator));
}

// √square × 10^places, rounded half up: the m with (2m − 1)² ≤ 4q < (2m + 1)², where
// q = square × 10^(2·places). The double's guess is off by one at most; the exact tests settle it.
std::uint64_t ScaledRoot(const Ratio& square, int places) {
    const Wide four_q = 4 * static_cast<Wide>(Magnitude(square.numerator)) * PowerOfTen(2 * places);
    const Wide denominator = Magnitude(square.denominator);
    const auto below_or_at = [&](std::uint64_t m) {  // (2m − 1)² ≤ 4q, for m ≥ 1
        const Wide odd = 2 * static_cast<Wide>(m) - 1;
        return odd * odd * denominator <= four_q;
    };
    auto m = static_cast<std::uint64_t>(
        std::llround(std::sqrt(square.Value()) * static_cast<double>(PowerOfTen(places))));
    while (m > 0 && !below_or_at(m)) {
        --m;
    }
    while (below_or_at(m + 1)) {
        ++m;
    }
    return m;
}

std::string WithSeparator(std::uint64_t scaled, bool negative, int places, char separator) {
    std::string text = std::to_string(scaled);
    const auto width = static_cast<std::size_t>(places) + 1;
    if (text.size() < width) {
        text.insert(0, width - text.size(), '0');
    }
    if (places > 0) {
        text.insert(text.size() - static_cast<std::size_t>(places), 1, separator);
    }
    if (negative && scaled != 0) {
        text.insert(0, 1, '-');
    }
    return text;
}

}  // namespace

std::string DecimalText(const Ratio& value, int places, char separator) {
    const bool negative = (value.numerator < 0) != (value.denominator < 0);
    return WithSeparator(ScaledRatio(value, places), negative, places, separator);
}

std::string DecimalText(const SignedRoot& value, int places, char separator) {
    return WithSeparator(ScaledRoot(value.square, places), value.sign < 0, places, separator);
}

}  // namespace zem
