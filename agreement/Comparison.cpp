/*
 * Builds a Comparison from two graded sheets. It matches students and situations, tallies each
 * matched situation's criteria over the matched students, and pools the tallies upward. Each tally
 * goes into its situation's pool and its criterion's total, and through the pool into the exam
 * total. Figures are computed only from these summed tallies.
 */
#include "agreement/Comparison.h"

namespace zem {

namespace {

using CriterionTallies = std::array<AgreementTally, kCriterionCount>;

// One situation's tallies over the students both files list.
CriterionTallies TallySituation(const SituationMatch& situation,
                                const std::vector<StudentMatch>& students, const GradeSheet& mine,
                                const GradeSheet& other) {
    CriterionTallies tallies;
    for (const StudentMatch& student : students) {
        for (int c = 0; c < kCriterionCount; ++c) {
            const Column column = kCriteria[c];
            // The same row and number read both sheets: matched students share their row datum and
            // matched situations their number, so each index points at the same answer in both
            // tables.
            tallies[c].Add(CodeAt(mine.tblEstudiantes[student.row][column], situation.number),
                           CodeAt(other.tblEstudiantes[student.row][column], situation.number));
        }
    }
    return tallies;
}

}  // namespace

Comparison CompareSheets(SheetAndIndex mine, SheetAndIndex other) {
    Comparison comparison;
    comparison.matching = MatchSheets(mine.index, other.index);
    CriterionTallies criterion_totals;
    AgreementTally exam_total;
    for (const SituationMatch& situation : comparison.matching.situations) {
        const CriterionTallies tallies =
            TallySituation(situation, comparison.matching.students, mine.sheet, other.sheet);
        // criteria and pooled are filled in below.
        SituationFigures figures{situation, {}, {}};
        AgreementTally pooled;
        for (int c = 0; c < kCriterionCount; ++c) {
            figures.criteria[c] = FiguresOf(tallies[c]);
            pooled += tallies[c];
            criterion_totals[c] += tallies[c];
        }
        figures.pooled = FiguresOf(pooled);
        exam_total += pooled;
        comparison.situations.push_back(std::move(figures));
    }
    for (int c = 0; c < kCriterionCount; ++c) {
        comparison.criteria[c] = FiguresOf(criterion_totals[c]);
    }
    comparison.exam = FiguresOf(exam_total);
    return comparison;
}

}  // namespace zem
