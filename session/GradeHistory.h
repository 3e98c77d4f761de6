#pragma once

#include <cstddef>
#include <vector>

#include "sheet/GradeSheet.h"

namespace zem {

// One code of one criterion changed, by the entries of its answer in the two lists.
struct GradeChange {
    int student = 0;    // entry of the student list
    int situation = 0;  // entry of the situation list
    Column column = kColumnR;
    char before = kNotGraded;
    char after = kNotGraded;

    friend bool operator==(const GradeChange&, const GradeChange&) = default;
};

// What one action of the grader changed: a click on an option or a digit (one criterion), "="
// or N (the three criteria of an answer).
struct GradeStep {
    std::vector<GradeChange> changes;

    friend bool operator==(const GradeStep&, const GradeStep&) = default;
};

// How a step came to be applied: a new action, or the history walked back or forth.
enum class StepKind : char { kNew = 'N', kUndo = 'U', kRedo = 'R' };

// The grader's steps since the sheet was loaded, restored or reset, and how many of them stand:
// the ones after that count were undone and can be redone, until a new step drops them.
class GradeHistory {
  public:
    GradeHistory() = default;
    GradeHistory(std::vector<GradeStep> steps, std::size_t standing);

    void Clear();
    // A new step after the standing ones; the undone steps can no longer be redone.
    void Record(GradeStep step);
    // One more change of the last standing step (a journal gives a step change by change).
    void Extend(const GradeChange& change);
    // The step an undo takes back, or a redo applies again; nothing when there is none.
    const GradeStep* ToUndo() const;
    const GradeStep* ToRedo() const;
    // Moves over the step ToUndo or ToRedo gave, once it was taken back or applied again.
    void Undone();
    void Redone();

    const std::vector<GradeStep>& Steps() const { return steps_; }
    std::size_t Standing() const { return standing_; }

    friend bool operator==(const GradeHistory&, const GradeHistory&) = default;

  private:
    std::vector<GradeStep> steps_;
    std::size_t standing_ = 0;
};

// The step with its changes taken back, in reverse order: what an undo applies.
GradeStep Reversed(const GradeStep& step);

}  // namespace zem
