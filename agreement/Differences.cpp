/*
 * Lists the answers two correctors graded apart. For each matched student and situation,
 * ListDifferences reads the R, P and J codes from both sheets and keeps the answer when any
 * criterion is far enough apart. Each kept answer records mine's name, label and list positions,
 * together with both code triples.
 */
#include "agreement/Differences.h"

#include <cstdlib>

#include "agreement/GradeCodes.h"

namespace zem {

namespace {

AnswerCodes CodesOf(const GradeSheet& sheet, std::int32_t row, std::int32_t number) {
    AnswerCodes codes{};
    for (int c = 0; c < kCriterionCount; ++c) {
        // CodeAt turns a grade string too short for the number into "-", which never counts as
        // apart.
        codes[c] = CodeAt(sheet.tblEstudiantes[row][kCriteria[c]], number);
    }
    return codes;
}

bool GradedApart(char mine, char other, int threshold) {
    const CodeKind mine_kind = KindOfCode(mine);
    const CodeKind other_kind = KindOfCode(other);
    if (mine_kind == CodeKind::kGrade && other_kind == CodeKind::kGrade) {
        // With threshold 2, "3" against "1" counts (2 ≥ 2), but "2" against "1" does not.
        return std::abs(GradeOfCode(mine) - GradeOfCode(other)) >= threshold;
    }
    // "x", "-", an unknown code or "=" in both never count, whatever the threshold.
    return (mine_kind == CodeKind::kNoResponse && other_kind == CodeKind::kGrade) ||
           (mine_kind == CodeKind::kGrade && other_kind == CodeKind::kNoResponse);
}

bool AnyGradedApart(const AnswerCodes& mine, const AnswerCodes& other, int threshold) {
    for (int c = 0; c < kCriterionCount; ++c) {
        if (GradedApart(mine[c], other[c], threshold)) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::vector<Difference> ListDifferences(const Matching& matching, const GradeSheet& mine,
                                        const GradeSheet& other, int threshold) {
    std::vector<Difference> differences;
    // Students form the outer loop, so the list runs student by student, each with its situations.
    for (const StudentMatch& student : matching.students) {
        for (const SituationMatch& situation : matching.situations) {
            const AnswerCodes mine_codes = CodesOf(mine, student.row, situation.number);
            const AnswerCodes other_codes = CodesOf(other, student.row, situation.number);
            if (AnyGradedApart(mine_codes, other_codes, threshold)) {
                differences.push_back({student.row, student.mine_name, student.mine_entry,
                                       situation.number, situation.label, situation.mine_entry,
                                       mine_codes, other_codes});
            }
        }
    }
    return differences;
}

}  // namespace zem
