/*
 * Counts one corrector's codes per situation and criterion over the students listed, then sums
 * them into per-criterion totals for the exam. MeanGrade and GradeStandardDeviation derive exact
 * figures from any CodeCounts. Repeated student rows and situation numbers are dropped through
 * FirstEntryOfEachDatum before counting, so each table cell counts once.
 */
#include "agreement/ExamStatistics.h"

#include "agreement/ListedOnce.h"

namespace zem {

namespace {

// Σx and Σx² of the grades counted.
struct GradeSums {
    std::int64_t n = 0;
    std::int64_t sum = 0;
    std::int64_t squares = 0;
};

// Only the grades 0 to 3 enter the sums; no-response, not-graded and excluded codes do not.
GradeSums SumsOf(const CodeCounts& counts) {
    GradeSums sums;
    for (int grade = 0; grade < kGradeCount; ++grade) {
        sums.n += counts.grades[grade];
        sums.sum += grade * counts.grades[grade];
        sums.squares += grade * grade * counts.grades[grade];
    }
    return sums;
}

SituationStatistics CountSituation(const GradeSheet& sheet, const std::vector<IndexEntry>& students,
                                   const std::vector<int>& student_entries,
                                   const IndexEntry& situation, int entry) {
    SituationStatistics statistics{situation.datum, situation.text, entry, {}};
    for (int student : student_entries) {
        // A student's datum is its row in tblEstudiantes, and a situation's datum is the position
        // of its code in each grade string.
        const auto& cells = sheet.tblEstudiantes[students[student].datum];
        for (int c = 0; c < kCriterionCount; ++c) {
            statistics.criteria[c].Add(CodeAt(cells[kCriteria[c]], situation.datum));
        }
    }
    return statistics;
}

}  // namespace

void CodeCounts::Add(char code) {
    // Each CodeKind has a case, so every code lands in exactly one count: "7" is not graded, by
    // way of KindOfCode.
    switch (KindOfCode(code)) {
        case CodeKind::kGrade:
            ++grades[GradeOfCode(code)];
            break;
        case CodeKind::kNoResponse:
            ++no_response;
            break;
        case CodeKind::kNotGraded:
            ++not_graded;
            break;
        case CodeKind::kExcluded:
            ++excluded;
            break;
    }
}

int CodeCounts::GradeCount() const {
    return grades[0] + grades[1] + grades[2] + grades[3];
}

CodeCounts& CodeCounts::operator+=(const CodeCounts& more) {
    for (int grade = 0; grade < kGradeCount; ++grade) {
        grades[grade] += more.grades[grade];
    }
    no_response += more.no_response;
    not_graded += more.not_graded;
    excluded += more.excluded;
    return *this;
}

std::optional<Ratio> MeanGrade(const CodeCounts& counts) {
    const GradeSums sums = SumsOf(counts);
    if (sums.n == 0) {
        return std::nullopt;
    }
    return Ratio{sums.sum, sums.n};
}

// s² = (n·Σx² − (Σx)²) / (n(n − 1)).
std::optional<SignedRoot> GradeStandardDeviation(const CodeCounts& counts) {
    const GradeSums sums = SumsOf(counts);
    if (sums.n < 2) {
        return std::nullopt;
    }
    // For the grades 1, 1 and 3: n = 3, Σx = 5 and Σx² = 11, so the square is (33 − 25)/6 = 4/3
    // and s ≈ 1.155.
    return SignedRoot{1, Ratio{sums.n * sums.squares - sums.sum * sums.sum, sums.n * (sums.n - 1)}};
}

ExamStatistics StatisticsOf(SheetAndIndex graded) {
    const std::vector<IndexEntry>& students = graded.index.students;
    const std::vector<IndexEntry>& situations = graded.index.situations;
    const std::vector<int> student_entries = FirstEntryOfEachDatum(students);
    ExamStatistics statistics;
    for (int entry : FirstEntryOfEachDatum(situations)) {
        statistics.situations.push_back(
            CountSituation(graded.sheet, students, student_entries, situations[entry], entry));
        for (int c = 0; c < kCriterionCount; ++c) {
            // The exam totals are summed from the entry just pushed, so they count the same
            // answers as the situations.
            statistics.criteria[c] += statistics.situations.back().criteria[c];
        }
    }
    return statistics;
}

}  // namespace zem
