#pragma once

#include <array>
#include <optional>

#include "sheet/GradeSheet.h"

namespace zem {

// Where one answer (a student's three criteria in one situation) stands.
enum class AnswerState {
    kComplete,      // a grade in each of R, P and J
    kNoResponse,    // "=" in all three
    kPartlyGraded,  // some criteria graded, some still "-"
    kNotStarted,    // all three still "-"
    // None left to grade, "=" in one or two criteria only. The check asks that a student with
    // "=" have one in each criterion, anywhere: this answer alone does not stop a save.
    kPartlyNoResponse,
    kExcluded,  // the situation is excluded ("x"): nothing to grade
};

// The three codes of an answer, R, P and J.
using AnswerCodes = std::array<char, 3>;

// The codes of the answer of a student (entry of the student list) in a situation (entry of the
// situation list); "-" stands for a position a grade string does not reach.
AnswerCodes CodesOf(const GradeSheet& sheet, const SheetIndex& index, int student, int situation);

// A code other than a grade, "=" or "x" counts as not graded yet, as the check counts it.
AnswerState StateOf(const AnswerCodes& codes);

// Whether the answer still holds a "-" (or a code no option stands for) in some criterion.
inline bool NeedsGrading(AnswerState state) {
    return state == AnswerState::kPartlyGraded || state == AnswerState::kNotStarted;
}
// Whether nothing is left to grade in it: a grade or "=" in each criterion.
inline bool IsDone(AnswerState state) {
    return !NeedsGrading(state) && state != AnswerState::kExcluded;
}

// The order in which a grader goes through the answers.
enum class GradingOrder {
    kByStudent,    // every situation of a student, then the next student: a booklet in hand
    kBySituation,  // one situation across every student, then the next situation
};

// An answer, by its entries in the two lists.
struct AnswerAt {
    int student = 0;
    int situation = 0;

    friend bool operator==(const AnswerAt&, const AnswerAt&) = default;
};

// The answer after `at` in `order`; nothing after the last answer of the exam.
std::optional<AnswerAt> NextAnswer(const SheetIndex& index, AnswerAt at, GradingOrder order);

// The first answer that still needs grading, in `order` after `at` and round to `at` itself;
// nothing when every answer is done or excluded.
std::optional<AnswerAt> NextToGrade(const GradeSheet& sheet, const SheetIndex& index, AnswerAt at,
                                    GradingOrder order);

}  // namespace zem
