#pragma once

#include <array>

#include "sheet/GradeSheet.h"

namespace zem {

// The six options of each criterion, by option index: the caption, the grade code a click
// stores and a display selects, and the place in the frame (twips).
struct GradeOption {
    const char* caption;
    char code;
    int left;
    int width;
};

inline constexpr std::array<GradeOption, 6> kGradeOptions = {{
    {"0", '0', 1200, 495},
    {"1", '1', 1680, 495},
    {"2", '2', 2160, 495},
    {"3", '3', 2640, 495},
    {"Sin vorg.", kNotGraded, 120, 1095},
    {"NR", kNoResponse, 3120, 615},
}};

inline constexpr int kNotGradedOption = 4;
inline constexpr int kNoResponseOption = 5;

}  // namespace zem
