#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "agreement/ExactFigure.h"
#include "agreement/GradeCodes.h"
#include "agreement/SheetMatching.h"

namespace zem {

// How many answers hold each code, in one criterion of one situation or of the whole exam.
struct CodeCounts {
    std::array<int, kGradeCount> grades{};  // "0" to "3"
    int no_response = 0;                    // "=", NR
    int not_graded = 0;                     // "-", sin vorgicar, and any unknown code
    int excluded = 0;                       // "x", counted apart

    void Add(char code);
    int GradeCount() const;

    CodeCounts& operator+=(const CodeCounts& more);
    friend bool operator==(const CodeCounts&, const CodeCounts&) = default;
};

// The mean of the grades 0 to 3 counted; empty when there is none.
std::optional<Ratio> MeanGrade(const CodeCounts& counts);
// Their sample standard deviation (n − 1); empty for fewer than two grades.
std::optional<SignedRoot> GradeStandardDeviation(const CodeCounts& counts);

struct SituationStatistics {
    std::int32_t number = 0;
    Text label;
    int entry = 0;                                     // position in the situation list
    std::array<CodeCounts, kCriterionCount> criteria;  // R, P, J
};

// One corrector's grades of the exam, over the students listed: each listed situation, and
// each criterion over the whole exam. A row or number listed twice counts once.
struct ExamStatistics {
    std::vector<SituationStatistics> situations;  // in list order
    std::array<CodeCounts, kCriterionCount> criteria;
};

ExamStatistics StatisticsOf(SheetAndIndex graded);

}  // namespace zem
