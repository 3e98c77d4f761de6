/*
 * Builds the sentences that warn about a Matching: first the students only one file lists (the
 * grader's, then the other corrector's), then the situations listed that way, then the rows named
 * differently in each file. Each sentence is built by a lambda called twice, once with long names
 * cut for display and once with them whole, giving the two halves of a ComparisonNotice.
 */
#include "app/ComparisonNotices.h"

#include "platform/Windows1252.h"

namespace zem {

namespace {

// A name longer than 40 characters keeps its first 39 and gets "…", so the cut name is exactly 40
// characters long.
constexpr qsizetype kLongestName = 40;

// «name», whole or cut to its first characters. The sentences take their parts in one .arg(),
// so that a "%1" in a name is never taken for a place of the sentence.
QString Quoted(const Text& name, bool cut) {
    QString text = FromWindows1252(name);
    if (cut && text.size() > kLongestName) {
        text = text.left(kLongestName - 1) + QChar(0x2026);
    }
    return QStringLiteral("«%1»").arg(text);
}

// Finishes each "only listed" sentence; `mine` tells which file holds the entry.
QString OnlyIn(bool mine) {
    return mine ? QStringLiteral("sólo está en su vorgicación: no se compara.")
                : QStringLiteral("sólo está en la del otro corrector: no se compara.");
}

void AddStudents(std::vector<ComparisonNotice>& notices, const std::vector<UnmatchedEntry>& only,
                 bool mine) {
    for (const UnmatchedEntry& student : only) {
        const auto text = [&](bool cut) {
            // The row number is the student entry's datum, shown as it stands.
            return QStringLiteral("El estudiante %1 (fila %2) %3")
                .arg(Quoted(student.listed.text, cut), QString::number(student.listed.datum),
                     OnlyIn(mine));
        };
        notices.push_back({text(true), text(false)});
    }
}

void AddSituations(std::vector<ComparisonNotice>& notices, const std::vector<UnmatchedEntry>& only,
                   bool mine) {
    for (const UnmatchedEntry& situation : only) {
        const auto text = [&](bool cut) {
            // A situation's datum is the zero-based index into the grade strings, so it is shown
            // counted from one: datum 0 reads "La situación 1".
            return QStringLiteral("La situación %1 (%2) %3")
                .arg(QString::number(situation.listed.datum + 1),
                     Quoted(situation.listed.text, cut), OnlyIn(mine));
        };
        notices.push_back({text(true), text(false)});
    }
}

}  // namespace

std::vector<ComparisonNotice> ComparisonNotices(const Matching& matching) {
    std::vector<ComparisonNotice> notices;
    AddStudents(notices, matching.students_only_mine, true);
    AddStudents(notices, matching.students_only_other, false);
    AddSituations(notices, matching.situations_only_mine, true);
    AddSituations(notices, matching.situations_only_other, false);
    // Renamed rows come last: unlike the entries above, they are still compared.
    for (const StudentMatch& student : matching.RenamedStudents()) {
        const auto text = [&](bool cut) {
            return QStringLiteral(
                       "La fila %1 es %2 en su vorgicación y %3 en la del otro corrector: se "
                       "compara igual.")
                .arg(QString::number(student.row), Quoted(student.mine_name, cut),
                     Quoted(student.other_name, cut));
        };
        notices.push_back({text(true), text(false)});
    }
    return notices;
}

}  // namespace zem
