#pragma once

#include <QString>
#include <cstdio>
#include <string_view>

namespace zem {

// The lines the program writes on the standard error, each "vorgicaciones-acuerdo: ", the file
// it is about and what happened. A problem leaves a file out of the comparison and makes the
// exit status 1; a notice only tells.
class ProblemReport {
  public:
    explicit ProblemReport(std::FILE* out) : out_(out) {}

    void Problem(const QString& path, std::string_view what);
    void Notice(const QString& path, std::string_view what);
    bool AnyProblem() const { return any_problem_; }

  private:
    void Line(const QString& path, std::string_view what);

    std::FILE* out_;
    bool any_problem_ = false;
};

}  // namespace zem
