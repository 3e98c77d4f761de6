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

}  // namespace

Text BuildReportText(const GradeSheet& sheet, const std::vector<IndexEntry>& students) {
    Text text = Text(kHeader) + kLineEnd;
    for (const IndexEntry& student : students) {
        const auto& cells = sheet.tblEstudiantes[student.datum];
        text += cells[kName];
        for (Column column : kCriteria) {
            text += kColumns + cells[column];
        }
        text += kLineEnd;
    }
    text += Text(kLineEnd) + kLineEnd + kLegend;
    return text;
}

}  // namespace zem
