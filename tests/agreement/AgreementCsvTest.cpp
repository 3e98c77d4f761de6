#include <gtest/gtest.h>

#include "SheetBuilder.h"
#include "agreement/AgreementCsv.h"

namespace zem {
namespace {

using test::SheetBuilder;

// Three students in situation 4 (the fifth). Worked by hand:
// R, mine 3 2 1 against 2 2 0: 3 pairs, 1 the same (33.3 %), all within one. R = (0,1,1,1),
//   C = (1,0,2,0). κ: 2·3 = 6 against 9 − 2 = 7, 1/7; linear 6 against 10, 0.4; quadratic 6
//   against 18, 2/3. d = 2/3; s₁² = 1, s₂² = 4/3, SMD² = (4/9) / (7/6) = 8/21: 0.6172.
// P, mine = = 1 against = 2 1: NR both once, NR one once, and one pair 1 1, whose kappas are
//   0/0; d = 0; SMD needs two pairs.
// J, mine - x 0 against 1 x -: nothing to compare.
// RPJ, the four pairs 3-2 2-2 1-0 1-1: R = (0,2,1,1), C = (1,1,2,0). κ: 8 against 16 − 4 = 12,
//   1/3; linear 8 against 16, 0.5; quadratic 8 against 26, 9/13 = 0.6923. d = 2/4;
//   n·Σx² − (Σx)² is 4·15 − 49 = 11 for mine and 4·9 − 25 = 11 for other, so
//   SMD² = 2·3·2² / (4·22) = 3/11: 0.5222.
Comparison SmallComparison() {
    SheetBuilder mine;
    SheetBuilder other;
    for (SheetBuilder* sheet : {&mine, &other}) {
        sheet->Student(0, "Ana").Student(1, "Beto").Student(2, "Carla").Situation(4, "E");
    }
    mine.Codes(4, kColumnR, "321").Codes(4, kColumnP, "==1").Codes(4, kColumnJ, "-x0");
    other.Codes(4, kColumnR, "220").Codes(4, kColumnP, "=21").Codes(4, kColumnJ, "1x-");
    return CompareSheets(mine.View(), other.View());
}

TEST(AgreementCsv, TheBytesOfASmallComparison) {
    const std::string expected =
        "\xEF\xBB\xBF"
        "zem;situacion;criterio;pares;acuerdo_exacto;acuerdo_adyacente;kappa;kappa_lineal;"
        "kappa_cuadratico;diferencia_media;dme;nr_ambos;nr_uno\r\n"
        "\"F\xC3\xADsica;2\";5;R;3;33,3;100,0;0,1429;0,4000;0,6667;0,6667;0,6172;0;0\r\n"
        "\"F\xC3\xADsica;2\";5;P;1;100,0;100,0;;;;0,0000;;1;1\r\n"
        "\"F\xC3\xADsica;2\";5;J;0;;;;;;;;0;0\r\n"
        "\"F\xC3\xADsica;2\";total;R;3;33,3;100,0;0,1429;0,4000;0,6667;0,6667;0,6172;0;0\r\n"
        "\"F\xC3\xADsica;2\";total;P;1;100,0;100,0;;;;0,0000;;1;1\r\n"
        "\"F\xC3\xADsica;2\";total;J;0;;;;;;;;0;0\r\n"
        "\"F\xC3\xADsica;2\";total;RPJ;4;50,0;100,0;0,3333;0,5000;0,6923;0,5000;0,5222;1;1\r\n";
    EXPECT_EQ(AgreementCsvHeader() + AgreementCsvLines("F\xC3\xADsica;2", SmallComparison()),
              expected);
}

TEST(AgreementCsv, ANegativeDifferenceKeepsItsSignAndAZeroOneHasNone) {
    SheetBuilder mine;
    SheetBuilder other;
    for (SheetBuilder* sheet : {&mine, &other}) {
        sheet->Student(0, "Ana").Student(1, "Beto").Situation(0, "A");
    }
    // R: 1 2 against 2 2, d = −1/2; P: 0 3 against 1 2, d = 0 over spread grades.
    mine.Codes(0, kColumnR, "12").Codes(0, kColumnP, "03").Codes(0, kColumnJ, "xx");
    other.Codes(0, kColumnR, "22").Codes(0, kColumnP, "12").Codes(0, kColumnJ, "xx");
    const std::string lines = AgreementCsvLines("7", CompareSheets(mine.View(), other.View()));
    // R: s₁² = 1/2, s₂² = 0, SMD = −0.5 / √0.25 = −1. P: d = 0, and so is the SMD over grades
    // that do spread.
    EXPECT_NE(lines.find("7;1;R;2;50,0;100,0;0,0000;0,0000;0,0000;-0,5000;-1,0000;0;0\r\n"),
              std::string::npos)
        << lines;
    EXPECT_NE(lines.find(";0,0000;0,0000;0;0\r\n7;1;J;"), std::string::npos) << lines;
}

TEST(AgreementCsv, TheExamIdIsQuotedOnlyWhenItMustBe) {
    struct Case {
        const char* id;
        const char* field;
    };
    const Case cases[] = {
        {"ZEM 12", "ZEM 12"},     {"", ""},
        {"12;B", "\"12;B\""},     {"el \"12\"", "\"el \"\"12\"\"\""},
        {"12\r\n", "\"12\r\n\""}, {"12\nB", "\"12\nB\""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CsvField(c.id), c.field) << c.id;
    }
}

}  // namespace
}  // namespace zem
