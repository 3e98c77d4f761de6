/*
 * Builds the grade report in one pass over the student list, after reserving its length;
 * ReportLength must count exactly the pieces BuildReportText appends for that single allocation to
 * hold.
 */
#include "report/ReportText.h"

namespace zem {

namespace {

constexpr char kColumns[] = "\t\t";
constexpr char kLineEnd[] = "\r\n";
// "justificación", "aún" and "vorgicación" in Windows-1252.
constexpr char kHeader[] = "Estud.\t\tpertinencia\t\tconsistencia\t\tjustificaci\xF3n";
constexpr char kLegend[] =
    "'-': no vorgicado a\xFAn       'x': excluida       '=': no respondida      "
    "0, 1, 2, 3: vorgicaci\xF3n";

// The report's exact length, so that its text is allocated once.
std::size_t ReportLength(const GradeSheet& sheet, const std::vector<IndexEntry>& students) {
    // Header and legend without their terminating nulls, plus three line ends: one after the
    // header and two before the legend. Each student then adds the name, one line end and, per
    // criterion, two tabs and a grade string.
    std::size_t length = (sizeof kHeader - 1) + (sizeof kLegend - 1) + 3 * (sizeof kLineEnd - 1);
    for (const IndexEntry& student : students) {
        const auto& cells = sheet.tblEstudiantes[student.datum];
        length += cells[kName].size() + (sizeof kLineEnd - 1);
        for (Column column : kCriteria) {
            length += (sizeof kColumns - 1) + cells[column].size();
        }
    }
    return length;
}

}  // namespace

Text BuildReportText(const GradeSheet& sheet, const std::vector<IndexEntry>& students) {
    Text text;
    text.reserve(ReportLength(sheet, students));
    text.append(kHeader).append(kLineEnd);
    for (const IndexEntry& student : students) {
        // `datum` picks the sheet row, so lines follow the list's order rather than the sheet's.
        const auto& cells = sheet.tblEstudiantes[student.datum];
        text += cells[kName];
        for (Column column : kCriteria) {
            text.append(kColumns).append(cells[column]);
        }
        text += kLineEnd;
    }
    // The last student line already ends, so these two line ends make two empty lines; with no
    // students the header is followed directly by them.
    text.append(kLineEnd).append(kLineEnd).append(kLegend);
    return text;
}

}  // namespace zem
