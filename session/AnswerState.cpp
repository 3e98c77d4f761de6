/*
 * Classifies an answer from its three criterion codes and walks the answers in either grading
 * order. Answers are ranked on one line: by student, rank = student × situations + situation; by
 * situation, rank = situation × students + student. AtRank inverts Rank, and NextAnswer and
 * NextToGrade move through ranks.
 */
#include "session/AnswerState.h"

#include <algorithm>

namespace zem {

namespace {

bool IsGrade(char code) {
    return code >= '0' && code <= '3';
}

// The position of an answer in `order`, counting from the first answer of the exam.
int Rank(const SheetIndex& index, AnswerAt at, GradingOrder order) {
    const int students = static_cast<int>(index.students.size());
    const int situations = static_cast<int>(index.situations.size());
    // With 3 students and 4 situations, student 1 in situation 2 ranks 1×4+2 = 6 by student and
    // 2×3+1 = 7 by situation.
    return order == GradingOrder::kByStudent ? at.student * situations + at.situation
                                             : at.situation * students + at.student;
}

AnswerAt AtRank(const SheetIndex& index, int rank, GradingOrder order) {
    const int students = static_cast<int>(index.students.size());
    const int situations = static_cast<int>(index.situations.size());
    // Inverse of Rank: rank 6 by student gives {6/4, 6%4} = {1, 2}; rank 7 by situation gives
    // {7%3, 7/3} = {1, 2}.
    return order == GradingOrder::kByStudent ? AnswerAt{rank / situations, rank % situations}
                                             : AnswerAt{rank % students, rank / students};
}

int AnswerCount(const SheetIndex& index) {
    return static_cast<int>(index.students.size() * index.situations.size());
}

}  // namespace

AnswerCodes CodesOf(const GradeSheet& sheet, const SheetIndex& index, int student, int situation) {
    const auto& cells = sheet.tblEstudiantes[index.students[student].datum];
    // The situation entry's datum is a 0-based position within each grade string.
    const auto position = static_cast<std::size_t>(index.situations[situation].datum);
    AnswerCodes codes{};
    for (std::size_t criterion = 0; criterion < codes.size(); ++criterion) {
        const Text& grades = cells[kCriteria[criterion]];
        // A string too short to reach the position reads as not graded.
        codes[criterion] = position < grades.size() ? grades[position] : kNotGraded;
    }
    return codes;
}

AnswerState StateOf(const AnswerCodes& codes) {
    const auto count = [&](auto predicate) {
        return std::count_if(codes.begin(), codes.end(), predicate);
    };
    // An exclusion in any criterion outranks every other code.
    if (count([](char c) { return c == kExcluded; }) > 0) {
        return AnswerState::kExcluded;
    }
    const auto no_response = count([](char c) { return c == kNoResponse; });
    const auto graded = count([](char c) { return IsGrade(c); });
    // Counts "-" and any code that is neither a grade nor "=": "1=-" gives 1 → kPartlyGraded.
    const auto ungraded = static_cast<long>(codes.size()) - no_response - graded;
    if (ungraded == static_cast<long>(codes.size())) {
        return AnswerState::kNotStarted;
    }
    if (ungraded > 0) {
        return AnswerState::kPartlyGraded;
    }
    // Only reached with every code a grade or "=": "===" is kNoResponse, "2=1" kPartlyNoResponse.
    if (no_response == static_cast<long>(codes.size())) {
        return AnswerState::kNoResponse;
    }
    return no_response > 0 ? AnswerState::kPartlyNoResponse : AnswerState::kComplete;
}

std::optional<AnswerAt> NextAnswer(const SheetIndex& index, AnswerAt at, GradingOrder order) {
    // An exam with no answers returns here, before AtRank could divide by zero.
    if (AnswerCount(index) == 0) {
        return std::nullopt;
    }
    const int next = Rank(index, at, order) + 1;
    // No wrapping: the last answer in the order has none after it.
    if (next >= AnswerCount(index)) {
        return std::nullopt;
    }
    return AtRank(index, next, order);
}

std::optional<AnswerAt> NextToGrade(const GradeSheet& sheet, const SheetIndex& index, AnswerAt at,
                                    GradingOrder order) {
    const int count = AnswerCount(index);
    const int from = Rank(index, at, order);
    // Ranks wrap modulo the count, so the last step (step == count) tests `at` itself; with no
    // answers the loop never runs.
    for (int step = 1; step <= count; ++step) {
        const AnswerAt candidate = AtRank(index, (from + step) % count, order);
        if (NeedsGrading(StateOf(CodesOf(sheet, index, candidate.student, candidate.situation)))) {
            return candidate;
        }
    }
    return std::nullopt;
}

}  // namespace zem
