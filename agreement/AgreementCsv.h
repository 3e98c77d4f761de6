#pragma once

#include <string>
#include <string_view>

#include "agreement/Comparison.h"

namespace zem {

// The comparison as CSV text that a spreadsheet set up in Spanish opens as it is: UTF-8, ";"
// between fields, a decimal comma, CR LF line ends. Per cents have one decimal; kappas and
// differences four; a figure that cannot be computed is an empty field.

// The byte-order mark (by which the spreadsheet knows the text is UTF-8) and the line of field
// names: once at the top of a file that may hold the lines of many comparisons.
std::string AgreementCsvHeader();

// The lines of one comparison, each starting with the exam's id `zem` (UTF-8): one per
// situation compared and criterion, the situation numbered from 1, then the totals of R, P, J
// and RPJ, whose situation is "total".
std::string AgreementCsvLines(std::string_view zem, const Comparison& comparison);

// A field as CSV writes it: in double quotes, with each quote doubled, when it holds the
// separator, a quote or a line end; else as it is.
std::string CsvField(std::string_view text);

}  // namespace zem
