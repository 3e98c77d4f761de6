#pragma once

#include <array>

namespace zem {

// What the window is doing, as far as its commands are concerned.
enum class WindowMode {
    kNothingListed,  // at start-up and after a reset: the lists are empty
    kAnswerHidden,   // a sheet is listed, the criteria of the current cell are hidden
    kAnswerShown,    // a sheet is listed, the criteria of the current cell are on screen
};

inline WindowMode ModeOf(bool listed, bool answer_shown) {
    if (!listed) {
        return WindowMode::kNothingListed;
    }
    return answer_shown ? WindowMode::kAnswerShown : WindowMode::kAnswerHidden;
}

// Whether a command (a list or a button, by its control's name) is enabled in each mode.
struct CommandRule {
    const char* control;
    bool nothing_listed;
    bool answer_hidden;
    bool answer_shown;

    constexpr bool EnabledIn(WindowMode mode) const {
        switch (mode) {
            case WindowMode::kNothingListed:
                return nothing_listed;
            case WindowMode::kAnswerHidden:
                return answer_hidden;
            case WindowMode::kAnswerShown:
                return answer_shown;
        }
        return false;
    }
};

// The one table every command's enabled state comes from. The eye shows the hidden answer, so
// it is enabled only while there is one to show.
inline constexpr std::array<CommandRule, 10> kCommandRules = {{
    {"cmbEstudiantes", false, true, true},
    {"cmbSituaciones", false, true, true},
    {"cmdVer", false, true, false},
    {"cmdConfig", true, true, true},
    {"cmdGrabar", false, true, true},
    {"cmdVerifica", false, true, true},
    {"cmdRecuperar", true, true, true},
    {"cmdImprimir", false, true, true},
    {"cmdReset", true, true, true},
    {"cmdFin", true, true, true},
}};

}  // namespace zem
