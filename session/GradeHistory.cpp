/*
 * Undo history as a list of steps and a standing point: steps before it can be undone, the one at
 * it redone. Record drops every step past the point; Undone and Redone only move the point,
 * leaving the changes themselves to the caller.
 */
#include "session/GradeHistory.h"

#include <algorithm>

namespace zem {

GradeHistory::GradeHistory(std::vector<GradeStep> steps, std::size_t standing)
    : steps_(std::move(steps)), standing_(std::min(standing, steps_.size())) {}

void GradeHistory::Clear() {
    steps_.clear();
    standing_ = 0;
}

void GradeHistory::Record(GradeStep step) {
    // Cutting at the standing point discards every redoable step before the new one is added.
    steps_.resize(standing_);
    steps_.push_back(std::move(step));
    standing_ = steps_.size();
}

void GradeHistory::Extend(const GradeChange& change) {
    // With nothing to undo, the change is dropped.
    if (standing_ > 0) {
        steps_[standing_ - 1].changes.push_back(change);
    }
}

const GradeStep* GradeHistory::ToUndo() const {
    return standing_ > 0 ? &steps_[standing_ - 1] : nullptr;
}

const GradeStep* GradeHistory::ToRedo() const {
    return standing_ < steps_.size() ? &steps_[standing_] : nullptr;
}

void GradeHistory::Undone() {
    if (standing_ > 0) {
        --standing_;
    }
}

void GradeHistory::Redone() {
    if (standing_ < steps_.size()) {
        ++standing_;
    }
}

GradeStep Reversed(const GradeStep& step) {
    GradeStep reversed;
    // Changes are reversed last first, each with before and after swapped, so applying the result
    // restores the state before the step.
    for (auto change = step.changes.rbegin(); change != step.changes.rend(); ++change) {
        reversed.changes.push_back(
            {change->student, change->situation, change->column, change->after, change->before});
    }
    return reversed;
}

}  // namespace zem
