/*
 * Keeps texts end to end in one string, with a list of end offsets. A text is the slice between
 * the previous end and its own, and Sorted rebuilds a new packing in byte order.
 */
#include "tools/PackedTexts.h"

#include <algorithm>
#include <numeric>

namespace zem {

void PackedTexts::Add(std::string_view text) {
    bytes_ += text;
    // Ends are 32-bit, so the texts together must stay under 4 GiB.
    ends_.push_back(static_cast<std::uint32_t>(bytes_.size()));
}

std::string_view PackedTexts::operator[](std::size_t i) const {
    // The first text starts at 0; text i starts where text i-1 ends. With ends {3, 7}, text 1 is
    // bytes 3 to 6.
    const std::uint32_t begin = i == 0 ? 0 : ends_[i - 1];
    return std::string_view(bytes_).substr(begin, ends_[i] - begin);
}

// Sorts indices instead of moving bytes, then copies each text once into the new buffer, reserved
// to the same sizes.
PackedTexts PackedTexts::Sorted() const {
    std::vector<std::uint32_t> order(ends_.size());
    std::iota(order.begin(), order.end(), std::uint32_t{0});
    std::sort(order.begin(), order.end(),
              [&](std::uint32_t a, std::uint32_t b) { return (*this)[a] < (*this)[b]; });
    PackedTexts sorted;
    sorted.bytes_.reserve(bytes_.size());
    sorted.ends_.reserve(ends_.size());
    for (std::uint32_t i : order) {
        sorted.Add((*this)[i]);
    }
    return sorted;
}

}  // namespace zem
