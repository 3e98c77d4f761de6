// The published example of weighted kappa: Kundel H.L., Polansky M., "Measurement of observer
// agreement", Radiology 228 (2003) 303–308: two readers' mammography ratings of 110 cases, with
// κ 0.3713, linear κ 0.5964, quadratic κ 0.7641 and an observed agreement of 54.5 %.
#include <gtest/gtest.h>

#include <vector>

#include "FigurePrinters.h"
#include "SheetBuilder.h"
#include "agreement/Comparison.h"
#include "agreement/DecimalText.h"

namespace zem {
namespace {

// Rows: mine's grade 0 to 3; columns: other's.
constexpr PairTable kKundelPolansky = {{
    {34, 10, 2, 0},
    {6, 8, 8, 2},
    {2, 5, 4, 12},
    {0, 1, 2, 14},
}};

constexpr int kStudents = 55;
constexpr std::int32_t kSituationNumbers[] = {3, 11};  // 55 × 2 = 110 answers

struct GradePair {
    char mine;
    char other;
};

std::vector<GradePair> PairsOf(const PairTable& table) {
    std::vector<GradePair> pairs;
    for (int i = 0; i < kGradeCount; ++i) {
        for (int j = 0; j < kGradeCount; ++j) {
            pairs.insert(pairs.end(), table[i][j],
                         {static_cast<char>('0' + i), static_cast<char>('0' + j)});
        }
    }
    return pairs;
}

// Two sheets in which each criterion's 110 answers make the table; each criterion lays the
// pairs out over the answers from another starting point, so the situations differ.
struct TwoSheets {
    test::SheetBuilder mine;
    test::SheetBuilder other;
};

TwoSheets SheetsOfTable(const PairTable& table) {
    TwoSheets sheets;
    for (int s = 0; s < kStudents; ++s) {
        sheets.mine.Student(s, "Estudiante " + std::to_string(s));
        sheets.other.Student(s, "Estudiante " + std::to_string(s));
    }
    for (std::int32_t number : kSituationNumbers) {
        sheets.mine.Situation(number, "S" + std::to_string(number));
        sheets.other.Situation(number, "S" + std::to_string(number));
    }
    const std::vector<GradePair> pairs = PairsOf(table);
    for (int c = 0; c < kCriterionCount; ++c) {
        for (std::size_t k = 0; k < pairs.size(); ++k) {
            const std::size_t answer = (k + 37 * c) % pairs.size();
            const int student = static_cast<int>(answer) % kStudents;
            const std::int32_t number = kSituationNumbers[answer / kStudents];
            sheets.mine.Code(student, number, kCriteria[c], pairs[k].mine);
            sheets.other.Code(student, number, kCriteria[c], pairs[k].other);
        }
    }
    return sheets;
}

std::string Text4(const std::optional<Ratio>& figure) {
    return figure ? DecimalText(*figure, 4, '.') : "undefined";
}

std::string Text1(const std::optional<Ratio>& figure) {
    return figure ? DecimalText(*figure, 1, '.') : "undefined";
}

TEST(KundelPolansky, EachCriterionAndTheWholeExamGiveThePublishedFigures) {
    const TwoSheets sheets = SheetsOfTable(kKundelPolansky);
    const Comparison comparison = CompareSheets(sheets.mine.View(), sheets.other.View());
    ASSERT_EQ(comparison.situations.size(), 2u);

    std::vector<std::pair<std::string, const AgreementFigures*>> totals = {
        {"R", &comparison.criteria[0]},
        {"P", &comparison.criteria[1]},
        {"J", &comparison.criteria[2]},
        {"RPJ", &comparison.exam},
    };
    for (const auto& [name, figures] : totals) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Text4(figures->kappa), "0.3713");
        EXPECT_EQ(Text4(figures->kappa_linear), "0.5964");
        EXPECT_EQ(Text4(figures->kappa_quadratic), "0.7641");
        EXPECT_EQ(Text1(figures->exact_agreement), "54.5");
        EXPECT_EQ(Text1(figures->adjacent_agreement), "93.6");
    }
    EXPECT_EQ(comparison.criteria[0].tally.pairs, kKundelPolansky);
    EXPECT_EQ(comparison.criteria[0].pairs, 110);
    EXPECT_EQ(comparison.exam.pairs, 330);
}

// The same figures exactly, by hand from the table. n = 110, rows 46 24 23 17, columns
// 42 24 16 28. Unweighted: 50 pairs disagree, so Σ w·observed·n = 5500, and Σ w·row·column
// = 110² − (46·42 + 24·24 + 23·16 + 17·28) = 12100 − 3352 = 8748: κ = 3248/8748.
// Linear: Σ |i − j|·observed = 57 → 6270; Σ |i − j|·row·column = 15534: κ = 9264/15534.
// Quadratic: Σ (i − j)²·observed = 71 → 7810; Σ (i − j)²·row·column = 33110: κ = 25300/33110.
TEST(KundelPolansky, TheKappasAreExactRatios) {
    EXPECT_EQ(Kappa(kKundelPolansky, KappaWeights::kNone), (Ratio{3248, 8748}));
    EXPECT_EQ(Kappa(kKundelPolansky, KappaWeights::kLinear), (Ratio{9264, 15534}));
    EXPECT_EQ(Kappa(kKundelPolansky, KappaWeights::kQuadratic), (Ratio{25300, 33110}));
}

}  // namespace
}  // namespace zem
