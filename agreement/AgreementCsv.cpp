/*
 * Writes comparison figures as semicolon-separated text lines. AgreementCsvLines walks the
 * situations, then the per-criterion totals, then the whole-exam total, and AppendLine turns each
 * AgreementFigures into the thirteen fields of kFieldNames, in the same order, through Decimal and
 * AppendFields. The exam id is quoted once by CsvField and reused on every line. The header is a
 * separate call, so a file of many comparisons writes it once and then appends the lines of each.
 */
#include "agreement/AgreementCsv.h"

#include <initializer_list>
#include <optional>

#include "agreement/DecimalText.h"

namespace zem {

namespace {

constexpr char kSeparator = ';';
// A comma can serve as the decimal mark only because the field separator is ';', so a number never
// splits into two fields.
constexpr char kDecimalComma = ',';
constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kFieldNames =
    "zem;situacion;criterio;pares;acuerdo_exacto;acuerdo_adyacente;kappa;kappa_lineal;"
    "kappa_cuadratico;diferencia_media;dme;nr_ambos;nr_uno";

constexpr int kPerCentPlaces = 1;
constexpr int kFigurePlaces = 4;

template <class Figure>
std::string Decimal(const std::optional<Figure>& figure, int places) {
    // An empty figure becomes an empty field, so every line keeps the same column count. The
    // template serves both Ratio and SignedRoot through the matching DecimalText overload.
    return figure ? DecimalText(*figure, places, kDecimalComma) : std::string();
}

// The fields, separated, and the line end. The caller's temporaries live until it returns.
void AppendFields(std::string& text, std::initializer_list<std::string_view> fields) {
    // The flag puts a separator between fields only, so n fields get n − 1 separators; an empty
    // list writes just the line end.
    bool first = true;
    for (std::string_view field : fields) {
        if (!first) {
            text += kSeparator;
        }
        text += field;
        first = false;
    }
    text += kLineEnd;
}

// Only the id goes through CsvField. The other fields are digits, a comma, a minus sign, "total"
// or criterion letters, none of which holds ';', '"' or a line end.
void AppendLine(std::string& text, std::string_view zem_field, std::string_view situation,
                std::string_view criterion, const AgreementFigures& figures) {
    AppendFields(
        text, {zem_field, situation, criterion, std::to_string(figures.pairs),
               Decimal(figures.exact_agreement, kPerCentPlaces),
               Decimal(figures.adjacent_agreement, kPerCentPlaces),
               Decimal(figures.kappa, kFigurePlaces), Decimal(figures.kappa_linear, kFigurePlaces),
               Decimal(figures.kappa_quadratic, kFigurePlaces),
               Decimal(figures.mean_difference, kFigurePlaces),
               Decimal(figures.standardized_mean_difference, kFigurePlaces),
               std::to_string(figures.tally.no_response_both),
               std::to_string(figures.tally.no_response_one)});
}

}  // namespace

std::string AgreementCsvHeader() {
    // The mark must be the first bytes of the text for a spreadsheet to see it, so it precedes the
    // field names.
    std::string text(kByteOrderMark);
    text += kFieldNames;
    text += kLineEnd;
    return text;
}

std::string CsvField(std::string_view text) {
    // Text with none of ';', '"', CR or LF, including empty text, is returned unchanged. Text with
    // a quote, say "a"b", becomes "a""b" wrapped in quotes.
    if (text.find_first_of(";\"\r\n") == std::string_view::npos) {
        return std::string(text);
    }
    std::string quoted = "\"";
    for (char c : text) {
        quoted += c;
        if (c == '"') {
            quoted += '"';
        }
    }
    quoted += '"';
    return quoted;
}

std::string AgreementCsvLines(std::string_view zem, const Comparison& comparison) {
    const std::string zem_field = CsvField(zem);
    std::string text;
    for (const SituationFigures& situation : comparison.situations) {
        // The number is a zero-based position in the grade strings (CodeAt indexes by it); number
        // 0 is written as "1".
        const std::string number = std::to_string(situation.situation.number + 1);
        for (int c = 0; c < kCriterionCount; ++c) {
            // The one-character view points into the constexpr letter array, which outlives the
            // text, and c runs in the same R, P, J order as the criteria arrays.
            AppendLine(text, zem_field, number, std::string_view(&kCriterionLetters[c], 1),
                       situation.criteria[c]);
        }
    }
    for (int c = 0; c < kCriterionCount; ++c) {
        AppendLine(text, zem_field, "total", std::string_view(&kCriterionLetters[c], 1),
                   comparison.criteria[c]);
    }
    // The pooled figures of each single situation are not written; only the exam's pool appears,
    // as "RPJ".
    AppendLine(text, zem_field, "total", "RPJ", comparison.exam);
    return text;
}

}  // namespace zem
