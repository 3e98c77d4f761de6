/*
 * Parses a configuration text in one pass of a FieldWalker: the header, then exactly 60 student
 * records, then 15 situation records. Each student record resets its row's three criterion strings
 * to unmarked grades, and a named one is added to the student index. Each included situation is
 * added to the situation list with a combined label, and its mark is collected. The previous sheet
 * is then passed to KeepWhatTheFileDoesNotName, and the collected marks are written into the grade
 * strings last. A FileError thrown by any read is returned instead of a sheet.
 */
#include "files/ConfigFile.h"

#include <algorithm>
#include <string>

#include "files/FieldWalker.h"

namespace zem {

namespace {

constexpr char kEmptySlot[] = "\xFF";
constexpr char kIncluded[] = "+";
constexpr int kStudentRecords = 60;

void ReadHeader(FieldWalker& walker, LoadedSheet& loaded) {
    GradeSheet& sheet = loaded.sheet;
    loaded.version = walker.Counted({"la versión"});
    walker.Counted({"el segundo campo del encabezado"});
    sheet.strIdZEM = walker.Counted({"la identificación del ZEM"});
    sheet.strFechaZEM = walker.Counted({"la fecha del ZEM"});
    sheet.strCorrector = walker.Counted({"el nombre del corrector"});
    sheet.strIdCorrector = walker.Counted({"la identificación del corrector"});
    // Only zero gives corrector '1'; any other number, such as 5, gives '2'.
    sheet.strCorrNo = Text(1, walker.Number({"el número de corrector"}) == 0 ? '1' : '2');
}

void ReadStudent(FieldWalker& walker, int record, LoadedSheet& loaded) {
    // The walker bounds the row to 0..kRows-1, so indexing tblEstudiantes below stays in range.
    const int row = walker.Integer16(FieldName{"la fila del estudiante", record}, 0, kRows - 1);
    const std::string_view name = walker.Counted(FieldName{"el nombre del estudiante", record});
    auto& cells = loaded.sheet.tblEstudiantes[row];
    loaded.named_rows[row] = true;
    // A name equal to kEmptySlot leaves the row without a name and out of the index and the
    // student count.
    if (name == kEmptySlot) {
        cells[kName].clear();
    } else {
        cells[kName] = name;
        loaded.index.students.push_back({cells[kName], row});
        ++loaded.sheet.intEstudiantes;
    }
    for (Column column : kCriteria) {
        // Every record, named or empty, gets fresh strings of kSituations kNotGraded codes,
        // dropping any grades the row held.
        cells[column].assign(kSituations, kNotGraded);
    }
}

// Reads situation record k (0 to 14): an included one becomes an entry of the situation list.
// Returns the mark of its position in the grade strings: "-" for included, "x" for excluded.
char ReadSituation(FieldWalker& walker, int k, LoadedSheet& loaded) {
    const int record = k + 1;
    const int number =
        walker.Integer16(FieldName{"el número de la situación", record}, 0, kSituations - 1);
    // The text, question and areas fields are read only after an included mark, so an excluded
    // record ends at its mark.
    if (walker.Counted(FieldName{"la marca de la situación", record}) != kIncluded) {
        return kExcluded;
    }
    const std::string_view situation =
        walker.Counted(FieldName{"el texto de la situación", record});
    const std::string_view question =
        walker.Counted(FieldName{"la pregunta de la situación", record});
    const std::string_view areas = walker.Counted(FieldName{"las áreas de la situación", record});
    Text label;
    label.reserve(situation.size() + question.size() + areas.size() + 4);
    // For example, situation "A", question "B" and areas "C" give "A/B [C]"; the 4 reserved bytes
    // are "/", " [" and "]".
    label.append(situation).append("/").append(question).append(" [").append(areas).append("]");
    loaded.index.situations.push_back({std::move(label), number});
    return kNotGraded;
}

// Position k + 1 of every grade string of rows 0 to 59 takes the mark of situation record k. A
// row that no load has named since start-up has no grade string yet, and marking never
// lengthens one.
void MarkSituations(GradeSheet& sheet, const Text& marks) {
    for (int row = 0; row < kConfigRows; ++row) {
        for (Column column : kCriteria) {
            Text& grades = sheet.tblEstudiantes[row][column];
            // A string of 0 characters stays empty, and one of 15 has all 15 positions replaced.
            const std::size_t marked = std::min(grades.size(), marks.size());
            grades.replace(0, marked, marks, 0, marked);
        }
    }
}

}  // namespace

Parsed<LoadedSheet> ParseConfiguration(std::string_view text, const GradeSheet& previous) {
    try {
        FieldWalker walker(text);
        Parsed<LoadedSheet> result{LoadedSheet{}};  // filled in place: the sheet is not moved
        LoadedSheet& loaded = result.value();
        loaded.index.students.reserve(kStudentRecords);
        loaded.index.situations.reserve(kSituations);
        ReadHeader(walker, loaded);
        // Kept so that an error about the student records points at where they begin.
        const std::size_t students_at = walker.Position();
        for (int record = 1; record <= kStudentRecords; ++record) {
            ReadStudent(walker, record, loaded);
        }
        const std::size_t situations_at = walker.Position();
        Text marks;
        for (int k = 0; k < kSituations; ++k) {
            marks.push_back(ReadSituation(walker, k, loaded));
        }
        KeepWhatTheFileDoesNotName(loaded, previous);
        // Marking runs after the previous sheet's rows are brought in, so those rows get this
        // file's marks as well.
        MarkSituations(loaded.sheet, marks);
        if (loaded.index.students.empty()) {
            return FileError{students_at, "ningún registro de estudiante tiene un nombre"};
        }
        if (loaded.index.situations.empty()) {
            return FileError{situations_at, "ninguna situación está incluida"};
        }
        return result;
    } catch (const FileError& error) {
        return error;
    }
}

}  // namespace zem
