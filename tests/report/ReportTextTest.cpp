/*
 * Checks BuildReportText byte for byte: the fixed header, then one CRLF-ended line per listed
 * student with the name and three grade strings joined by double tabs, then two line ends and the
 * legend with no line end after it. Each fixed text is one byte per character, so its size is its
 * byte count.
 */
#include <gtest/gtest.h>

#include "report/ReportText.h"

namespace zem {
namespace {

const Text kHeader = "Estud.\t\tpertinencia\t\tconsistencia\t\tjustificaci\xF3n\r\n";
const Text kLegend =
    "'-': no vorgicado a\xFAn       'x': excluida       '=': no respondida      "
    "0, 1, 2, 3: vorgicaci\xF3n";

// An empty sheet and an empty list give only the header, the two line ends and the legend, so any
// stray separator shows up here.
TEST(ReportText, FixedTextsAreWindows1252OfTheirLength) {
    EXPECT_EQ(kHeader.size(), 50u);
    EXPECT_EQ(kLegend.size(), 95u);
    const Text empty = BuildReportText(GradeSheet{}, {});
    EXPECT_EQ(empty, kHeader + "\r\n\r\n" + kLegend);
}

TEST(ReportText, WorkedExample) {
    GradeSheet sheet;
    sheet.tblEstudiantes[9] = {"Ana Ruiz", "321=213-132=0xx", "221=213-132=2xx", "311=203-133=1xx"};
    sheet.tblEstudiantes[2] = {"Juan Sosa", "120----------xx", "11-----------xx",
                               "2------------xx"};
    sheet.intEstudiantes = 2;
    const Text report = BuildReportText(sheet, {{"Ana Ruiz", 9}, {"Juan Sosa", 2}});
    const Text expected = kHeader +
                          "Ana Ruiz\t\t321=213-132=0xx\t\t221=213-132=2xx\t\t311=203-133=1xx\r\n"
                          "Juan Sosa\t\t120----------xx\t\t11-----------xx\t\t2------------xx\r\n"
                          "\r\n\r\n" +
                          kLegend;
    EXPECT_EQ(report, expected);
    EXPECT_EQ(report.size() + 2, 274u);  // with the line end that writing the file adds
}

TEST(ReportText, NamesAsHeldInListOrder) {
    GradeSheet sheet;
    sheet.tblEstudiantes[0] = {"  Zoe ", "0", "1", "2"};
    sheet.tblEstudiantes[5] = {"Abel", "3", "=", "-"};
    // The list, not the row numbers or the alphabet, sets the order, and names keep their spaces
    // as held.
    const Text report = BuildReportText(sheet, {{"Abel", 5}, {"  Zoe ", 0}});
    const Text lines = "Abel\t\t3\t\t=\t\t-\r\n  Zoe \t\t0\t\t1\t\t2\r\n";
    EXPECT_EQ(report.substr(kHeader.size(), lines.size() + 4), lines + "\r\n\r\n");
}

}  // namespace
}  // namespace zem
