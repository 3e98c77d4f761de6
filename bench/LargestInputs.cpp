/*
 * Builds, once per process, the largest configuration the program reads, field by field, and
 * derives from it the fully graded sheet, its grades file, its report and the grade strings end to
 * end. LargestConfiguration lays down the bytes. BuildLargest parses them, checks the list sizes,
 * grades every cell and renders the other outputs. CheckReadBack then parses the grades file back
 * and runs the check on the sheet. Largest keeps the result in a function-local static, and any
 * mismatch ends the process through Fail.
 */
#include "bench/LargestInputs.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "files/ConfigFile.h"
#include "files/GradesFile.h"
#include "report/ReportText.h"
#include "session/GradeCheck.h"

namespace zem::bench {

namespace {

constexpr std::size_t kLongestValue = 255;

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "zem_bench: %s\n", what);
    std::exit(1);
}

// A counted field, laid down by hand so that the parser is measured on bytes it did not make.
void AppendField(Text& text, std::string_view value) {
    if (value.size() > kLongestValue) {
        Fail("a counted field holds at most 255 characters");
    }
    // The length goes in as a single byte, which the check above keeps within 0..255; casting
    // through unsigned char does not depend on whether char is signed.
    text.push_back(static_cast<char>(static_cast<unsigned char>(value.size())));
    text.append(value);
}

// A value of the longest length that names its record, so that no two names or labels are
// alike. No blanks at either end: the grades file trims them.
Text LongValue(char first, int record) {
    Text value = first + std::to_string(record) + "-";
    // For example, record 27 with 'E' gives "E27-" followed by 'b' (27 % 26 = 1) up to 255
    // characters, and the numbered prefix keeps each value distinct.
    value.resize(kLongestValue, static_cast<char>('a' + record % 26));
    return value;
}

Text LargestConfiguration() {
    Text text;
    for (std::string_view header : {"2", "", "ZEM-2024-07", "22/04/07", "Docente", "17", "0"}) {
        AppendField(text, header);
    }
    for (int row = 0; row < kConfigRows; ++row) {
        AppendField(text, std::to_string(row));
        AppendField(text, LongValue('E', row));
    }
    for (int number = 0; number < kSituations; ++number) {
        AppendField(text, std::to_string(number));
        AppendField(text, "+");
        AppendField(text, LongValue('S', number));
        AppendField(text, LongValue('Q', number));
        AppendField(text, LongValue('A', number));
    }
    return text;
}

// Digits only: with no "-" and no "=" every search of the check runs to the end of its string.
void GradeEveryCell(GradeSheet& sheet, const SheetIndex& index) {
    static constexpr char kGrades[] = "012301230123012";
    for (const IndexEntry& student : index.students) {
        for (Column column : kCriteria) {
            sheet.tblEstudiantes[student.datum][column] = kGrades;
        }
    }
}

Text GradeStrings(const GradeSheet& sheet, const SheetIndex& index) {
    Text bytes;
    for (const IndexEntry& student : index.students) {
        for (Column column : kCriteria) {
            bytes += sheet.tblEstudiantes[student.datum][column];
        }
    }
    return bytes;
}

LargestInputs BuildLargest() {
    LargestInputs inputs;
    inputs.configuration = LargestConfiguration();
    // Parsed against an empty sheet, so everything in the result comes from these bytes.
    Parsed<LoadedSheet> parsed = ParseConfiguration(inputs.configuration, GradeSheet{});
    if (!parsed.ok()) {
        Fail(("the configuration does not parse: " + parsed.error().what).c_str());
    }
    inputs.graded = parsed.value().sheet;
    inputs.index = parsed.value().index;
    if (inputs.index.students.size() != kConfigRows ||
        inputs.index.situations.size() != kSituations) {
        Fail("the configuration does not give 60 students and 15 situations");
    }
    GradeEveryCell(inputs.graded, inputs.index);
    inputs.grades_file = BuildGradesText(inputs.graded, inputs.index);
    inputs.report = BuildReportText(inputs.graded, inputs.index.students);
    inputs.grade_strings = GradeStrings(inputs.graded, inputs.index);
    return inputs;
}

void CheckReadBack(const LargestInputs& inputs) {
    // Parsed on top of the graded sheet; only success is required, and the parsed values are not
    // compared with the graded ones.
    if (!ParseGradesFile(inputs.grades_file, inputs.graded).ok()) {
        Fail("the grades file does not parse");
    }
    if (FindFirstProblem(inputs.graded, inputs.index).result != CheckResult::kComplete) {
        Fail("the check finds a problem in the fully graded sheet");
    }
}

}  // namespace

const LargestInputs& Largest() {
    // Built on the first call only; the function-local static makes every later call return the
    // same object.
    static const LargestInputs inputs = [] {
        LargestInputs built = BuildLargest();
        CheckReadBack(built);
        return built;
    }();
    return inputs;
}

}  // namespace zem::bench
