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

// What the history of the grader's steps offers.
struct HistoryOffer {
    bool undo = false;
    bool redo = false;
};

// Whether a command (a list, a button, a window's action, or the grading keys, by name) is enabled
// in each mode, and whether it needs a step to undo or redo as well.
struct CommandRule {
    enum class Needs { kNothing, kStepToUndo, kStepToRedo };

    const char* control;
    bool nothing_listed;
    bool answer_hidden;
    bool answer_shown;
    Needs needs = Needs::kNothing;

    constexpr bool EnabledIn(WindowMode mode, HistoryOffer history = {}) const {
        if ((needs == Needs::kStepToUndo && !history.undo) ||
            (needs == Needs::kStepToRedo && !history.redo)) {
            return false;
        }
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

// The name under which the table holds the keys that grade (digits, "-", "=", N and the keys
// that move between answers): they act only on an answer shown.
inline constexpr char kGradingKeys[] = "teclasDeVorgicar";

// The one table every command's enabled state comes from. The eye shows the hidden answer, so
// it is enabled only while there is one to show; the comparison needs a sheet of the grader's.
inline constexpr std::array<CommandRule, 16> kCommandRules = {{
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
    {kGradingKeys, false, false, true},
    {"actPlanilla", true, true, true},
    {"actTeclas", true, true, true},
    {"actComparar", false, true, true},
    {"actDeshacer", false, true, true, CommandRule::Needs::kStepToUndo},
    {"actRehacer", false, true, true, CommandRule::Needs::kStepToRedo},
}};

}  // namespace zem
