/*
 * Reads and writes the grades file through one field format: a FieldWalker walks the text in a
 * fixed order (header, students, situations), and BuildGradesText appends fields in that same
 * order, so a built text parses back. Each reader throws a FileError that carries the position
 * where the bad field starts. ParseGradesFile turns that error into its result. The parser fills
 * an empty LoadedSheet in place and calls KeepWhatTheFileDoesNotName only after every record is
 * read. The builder trims names, writes each grade string as a count of 15 followed by its
 * characters, and cuts situation labels to the longest value a field holds.
 */
#include "files/GradesFile.h"

#include <cassert>
#include <limits>
#include <string>

#include "files/CountedField.h"
#include "files/FieldNumber.h"
#include "files/FieldWalker.h"

namespace zem {

namespace {

// The most characters one counted field carries. It is used both to cut situation labels on
// writing and to size the text reserve.
constexpr std::size_t kLongestValue = 255;

void ReadHeader(FieldWalker& walker, LoadedSheet& loaded) {
    GradeSheet& sheet = loaded.sheet;
    loaded.version = walker.Counted({"la versión"});
    sheet.strIdZEM = walker.Counted({"la identificación del ZEM"});
    sheet.strFechaZEM = walker.Counted({"la fecha del ZEM"});
    sheet.strCorrector = walker.Counted({"el nombre del corrector"});
    sheet.strIdCorrector = walker.Counted({"la identificación del corrector"});
    sheet.strCorrNo = walker.Counted({"el número de corrector"});
}

std::string_view ReadGradeString(FieldWalker& walker, Column column, int record) {
    // Indexed by the column itself, with entry 0 left empty, so only the criterion columns from
    // kCriteria look up a name.
    static constexpr const char* kNames[] = {"", "las notas R del estudiante",
                                             "las notas P del estudiante",
                                             "las notas J del estudiante"};
    const FieldName field{kNames[column], record};
    // Taken before the field is read, so a length error points at the field's start rather than
    // past it.
    const std::size_t at = walker.Position();
    const std::string_view grades = walker.Counted(field);
    if (grades.size() != static_cast<std::size_t>(kSituations)) {
        throw FieldWalker::ErrorAt(
            at, field, "tienen " + std::to_string(grades.size()) + " caracteres en lugar de 15");
    }
    return grades;
}

void ReadStudent(FieldWalker& walker, int record, LoadedSheet& loaded) {
    // The row is checked against 0..kRows-1 and then indexes the table directly. If two records
    // give the same row, the later one overwrites the cells and the index gets a second entry for
    // that row.
    const int row = walker.Integer16(FieldName{"la fila del estudiante", record}, 0, kRows - 1);
    auto& cells = loaded.sheet.tblEstudiantes[row];
    loaded.named_rows[row] = true;
    cells[kName] = walker.Counted(FieldName{"el nombre del estudiante", record});
    loaded.index.students.push_back({cells[kName], row});
    for (Column column : kCriteria) {
        cells[column] = ReadGradeString(walker, column, record);
    }
}

void ReadStudents(FieldWalker& walker, LoadedSheet& loaded) {
    const std::size_t at = walker.Position();
    // The student count is a single count character, unlike the situation count, which is a 16-bit
    // number. A count of zero is refused, with the position of the count field.
    const int count = walker.CountCharacter({"la cantidad de estudiantes"});
    if (count == 0) {
        throw FileError{at, "el archivo no tiene ningún estudiante"};
    }
    loaded.sheet.intEstudiantes = static_cast<std::int16_t>(count);
    loaded.index.students.reserve(count);
    for (int record = 1; record <= count; ++record) {
        ReadStudent(walker, record, loaded);
    }
}

void ReadSituations(FieldWalker& walker, LoadedSheet& loaded) {
    const std::size_t at = walker.Position();
    // Read over the whole 16-bit range so that a negative count reaches the "no situation" message
    // below rather than a range error.
    const int count =
        walker.Integer16({"la cantidad de situaciones"}, std::numeric_limits<std::int16_t>::min(),
                         std::numeric_limits<std::int16_t>::max());
    if (count <= 0) {
        throw FileError{at, "el archivo no tiene ninguna situación"};
    }
    for (int record = 1; record <= count; ++record) {
        Text label(walker.Counted(FieldName{"el texto de la situación", record}));
        // Each situation number must name a grade position, 0 to kSituations-1.
        const int number =
            walker.Integer32(FieldName{"el número de la situación", record}, 0, kSituations - 1);
        loaded.index.situations.push_back({std::move(label), number});
    }
}

// Only spaces count as blanks; text made only of spaces gives an empty view. Example: "  Ana  "
// has first = 2 and last = 4, so the result is substr(2, 3) = "Ana".
std::string_view TrimBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// An upper bound of the text's length, so that it is allocated once: every field is at most a
// length character and 255 characters.
std::size_t LongestGradesText(const SheetIndex& index) {
    // With one student and one situation: 7·256 + (2·256 + 3·16) + 2·256 = 1792 + 560 + 512 =
    // 2864.
    constexpr std::size_t kField = 1 + kLongestValue;
    constexpr std::size_t kGrades = 3 * (1 + kSituations);
    return 7 * kField + index.students.size() * (2 * kField + kGrades) +
           index.situations.size() * 2 * kField;
}

void AppendNumber(Text& text, std::int32_t number) {
    // Numbers go out as counted text, which the walker's Integer16 and Integer32 read back.
    AppendCountedField(text, NumberText(number));
}

void AppendStudent(Text& text, const GradeSheet& sheet, const IndexEntry& entry) {
    // datum is the student's row, written first, as ReadStudent expects.
    const auto& cells = sheet.tblEstudiantes[entry.datum];
    AppendNumber(text, entry.datum);
    AppendCountedField(text, TrimBlanks(cells[kName]));
    for (Column column : kCriteria) {
        // Grade strings are 15 long by construction, so the length character is the constant 15.
        assert(cells[column].size() == static_cast<std::size_t>(kSituations));
        AppendCountCharacter(text, kSituations);
        text += cells[column];
    }
}

}  // namespace

Parsed<LoadedSheet> ParseGradesFile(std::string_view text, const GradeSheet& previous) {
    try {
        FieldWalker walker(text);
        Parsed<LoadedSheet> result{LoadedSheet{}};  // filled in place: the sheet is not moved
        LoadedSheet& loaded = result.value();
        ReadHeader(walker, loaded);
        ReadStudents(walker, loaded);
        ReadSituations(walker, loaded);
        // Must run after every record: rows not yet marked in named_rows would otherwise take the
        // previous sheet's cells.
        KeepWhatTheFileDoesNotName(loaded, previous);
        return result;
    } catch (const FileError& error) {
        return error;
    }
}

Text BuildGradesText(const GradeSheet& sheet, const SheetIndex& index) {
    Text text;
    text.reserve(LongestGradesText(index));
    AppendCountedField(text, kVersion);
    for (const Text* header : {&sheet.strIdZEM, &sheet.strFechaZEM, &sheet.strCorrector,
                               &sheet.strIdCorrector, &sheet.strCorrNo}) {
        AppendCountedField(text, *header);
    }
    // A count character, mirroring ReadStudents, followed by the records in index order.
    AppendCountCharacter(text, static_cast<int>(index.students.size()));
    for (const IndexEntry& entry : index.students) {
        AppendStudent(text, sheet, entry);
    }
    AppendNumber(text, static_cast<std::int32_t>(index.situations.size()));
    for (const IndexEntry& entry : index.situations) {
        AppendCountedField(text, std::string_view(entry.text).substr(0, kLongestValue));
        AppendNumber(text, entry.datum);
    }
    return text;
}

}  // namespace zem
