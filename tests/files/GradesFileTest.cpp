/*
 * Checks the grades file format against a worked example and against broken files. BuildGradesText
 * turns a GradeSheet and its SheetIndex into text without the final line end that a saved file
 * has. ParseGradesFile reads such a file into a LoadedSheet holding the version, the index and the
 * sheet, and keeps the previous sheet's rows that the file does not name. Round trips through the
 * configuration and the grades text check what survives a save. The error cases check that a bad
 * file is refused with its 1-based position and a Spanish message saying what was wrong.
 */
#include <gtest/gtest.h>

#include <functional>

#include "files/ConfigFile.h"
#include "files/GradesFile.h"
#include "support/Fixtures.h"

namespace zem {
namespace {

using namespace std::string_literals;

// Added to built text wherever it is compared with a whole file, since the file ends in it and
// BuildGradesText leaves it off.
const Text kLineEnd = "\r\n";

// A parse error is reported with its position and message as a non-fatal failure. An empty
// LoadedSheet is then returned, so the test's own comparisons still run and fail as well.
LoadedSheet Load(const Text& text, const GradeSheet& previous = {}) {
    Parsed<LoadedSheet> loaded = ParseGradesFile(text, previous);
    if (!loaded.ok()) {
        ADD_FAILURE() << "position " << loaded.error().position << ": " << loaded.error().what;
        return {};
    }
    return loaded.value();
}

TEST(GradesFile, WorkedExampleIsWrittenByteForByte) {
    const Text built = BuildGradesText(test::WorkedGradesSheet(), test::WorkedGradesIndex());
    EXPECT_EQ(built + kLineEnd, test::WorkedGradesFile());
    // The worked file is 167 bytes: the built text plus the two line end characters.
    EXPECT_EQ(built.size() + 2, 167u);
}

TEST(GradesFile, WorkedExampleReadsBack) {
    GradeSheet previous;
    previous.tblEstudiantes[2] = {"Otra", "000000000000000", "111111111111111", "222222222222222"};
    const LoadedSheet loaded = Load(test::WorkedGradesFile(), previous);
    EXPECT_EQ(loaded.version, "0608");
    EXPECT_EQ(loaded.index, test::WorkedGradesIndex());
    GradeSheet expected = test::WorkedGradesSheet();
    expected.tblEstudiantes[2] = previous.tblEstudiantes[2];  // rows the file does not name stay
    EXPECT_EQ(loaded.sheet, expected);
}

TEST(GradesFile, SavingARecoveredFileGivesTheSameBytes) {
    const LoadedSheet loaded = Load(test::WorkedGradesFile());
    EXPECT_EQ(BuildGradesText(loaded.sheet, loaded.index) + kLineEnd, test::WorkedGradesFile());
}

// Row 5, with blanks around its name, and situation 4 are added to the configuration. Saving and
// reloading must keep both, along with the index, the header fields and the criteria columns of
// rows 0 and 5.
TEST(GradesFile, ConfigurationRoundTripKeepsListsRowsAndHeader) {
    test::ConfigSpec config = test::WorkedConfigSpec();
    config.students[5] = {"5", "  Juan Sosa "};
    config.situations[4] = {"4", "+", "2", "b", "I"};
    const Parsed<LoadedSheet> configured = ParseConfiguration(test::BuildConfig(config), {});
    ASSERT_TRUE(configured.ok());
    const LoadedSheet& before = configured.value();
    const LoadedSheet after = Load(BuildGradesText(before.sheet, before.index) + kLineEnd);

    EXPECT_EQ(after.version, "0608");
    EXPECT_EQ(after.sheet.intEstudiantes, 2);
    EXPECT_EQ(after.index.students,
              (std::vector<IndexEntry>{{"Alumno 01", 0}, {"Juan Sosa", 5}}));  // blanks trimmed
    EXPECT_EQ(after.index.situations, before.index.situations);
    EXPECT_EQ(after.sheet.strIdZEM, before.sheet.strIdZEM);
    EXPECT_EQ(after.sheet.strFechaZEM, before.sheet.strFechaZEM);
    EXPECT_EQ(after.sheet.strCorrector, before.sheet.strCorrector);
    EXPECT_EQ(after.sheet.strIdCorrector, before.sheet.strIdCorrector);
    EXPECT_EQ(after.sheet.strCorrNo, before.sheet.strCorrNo);
    for (int row : {0, 5}) {
        for (Column column : kCriteria) {
            EXPECT_EQ(after.sheet.tblEstudiantes[row][column],
                      before.sheet.tblEstudiantes[row][column]);
        }
    }
}

TEST(GradesFile, NamesAreWrittenWithoutSurroundingBlanks) {
    GradeSheet sheet = test::WorkedGradesSheet();
    sheet.tblEstudiantes[1][kName] = "  Ana Ruiz ";
    sheet.tblEstudiantes[4][kName] = "   ";
    const LoadedSheet back = Load(BuildGradesText(sheet, test::WorkedGradesIndex()));
    EXPECT_EQ(back.sheet.tblEstudiantes[1][kName], "Ana Ruiz");
    EXPECT_EQ(back.sheet.tblEstudiantes[4][kName], "");
}

// Each label is a counted field whose length fits in one character, so only its first 255
// characters are kept. The next label still reads as "B", so the cut does not shift the fields
// after it.
TEST(GradesFile, ALabelLongerThan255IsCutToItsFirst255Characters) {
    SheetIndex index = test::WorkedGradesIndex();
    const Text label = Text(255, 'a') + "/" + Text(255, 'b') + " [" + Text(255, 'c') + "]";
    index.situations[0].text = label;
    const LoadedSheet back = Load(BuildGradesText(test::WorkedGradesSheet(), index));
    EXPECT_EQ(back.index.situations[0].text, label.substr(0, 255));
    EXPECT_EQ(back.index.situations[1].text, "B");
}

// Ten students give a count character with code 10, and the thirteen-letter name gives a length
// character with code 13. These are the codes of line feed and carriage return, and the reader
// must take them as counts.
TEST(GradesFile, CountsAndLengthsThatLookLikeLineEndsAreOrdinaryCharacters) {
    GradeSheet sheet;
    SheetIndex index{{}, {{"S", 0}}};
    for (int row = 0; row < 10; ++row) {
        sheet.tblEstudiantes[row] = {row == 3 ? "Trece letras!" : "N", "0xxxxxxxxxxxxxx",
                                     "1xxxxxxxxxxxxxx", "2xxxxxxxxxxxxxx"};
        index.students.push_back({sheet.tblEstudiantes[row][kName], row});
    }
    const Text text = BuildGradesText(sheet, index);
    EXPECT_EQ(text[10], '\n');  // ten students, after the version and five empty fields
    EXPECT_NE(text.find("\r"
                        "Trece letras!"),
              Text::npos);
    const LoadedSheet back = Load(text);
    EXPECT_EQ(back.sheet.intEstudiantes, 10);
    EXPECT_EQ(back.index.students, index.students);
    EXPECT_EQ(back.sheet.tblEstudiantes[3], sheet.tblEstudiantes[3]);
}

TEST(GradesFile, AnyVersionLoads) {
    Text text = test::WorkedGradesFile();
    // The four characters after the first one, the version, are replaced. The parser takes any
    // version as it stands.
    text.replace(1, 4, "0999");
    EXPECT_EQ(Load(text).version, "0999");
}

// text is a function, so each case builds its file only when it runs. message only needs to occur
// somewhere in the error's text.
struct ErrorCase {
    const char* name;
    std::function<Text()> text;
    std::size_t position;
    const char* message;
};

class GradesFileErrorTest : public testing::TestWithParam<ErrorCase> {};

TEST_P(GradesFileErrorTest, IsRejectedSayingWhatAndWhere) {
    const ErrorCase& c = GetParam();
    const Parsed<LoadedSheet> loaded = ParseGradesFile(c.text(), GradeSheet{});
    ASSERT_FALSE(loaded.ok());
    EXPECT_EQ(loaded.error().position, c.position);
    EXPECT_NE(loaded.error().what.find(c.message), std::string::npos) << loaded.error().what;
}

// The worked example with the characters from `position` (1-based) on replaced.
std::function<Text()> Changed(std::size_t position, Text characters) {
    // As many characters are replaced as are given, so the file keeps its length and every later
    // position stays where it was.
    return [=] {
        Text text = test::WorkedGradesFile();
        text.replace(position - 1, characters.size(), characters);
        return text;
    };
}

// The worked example with the field at `position` (1-based) replaced by another whole field.
std::function<Text()> FieldChanged(std::size_t position, Text value) {
    return [=] {
        Text text = test::WorkedGradesFile();
        // The length is read as unsigned char so that codes above 127 are not negative. The length
        // character and its value are replaced by a whole new field, which may differ in length
        // and shift everything after it.
        const std::size_t length = static_cast<unsigned char>(text[position - 1]);
        text.replace(position - 1, length + 1, test::Field(value));
        return text;
    };
}

// A file that ends before a field's length character is refused at its last position, so cutting
// it to 27 or 152 characters gives 27 or 152. One that ends inside a value is refused at that
// value's length character, 43. A situation count of 3 with two records runs out at 167, the last
// character. A negative count is refused like zero.
INSTANTIATE_TEST_SUITE_P(
    Cases, GradesFileErrorTest,
    testing::Values(ErrorCase{"empty_file", [] { return Text(); }, 0, "vacío"},
                    ErrorCase{"ends_before_the_student_count",
                              [] { return test::WorkedGradesFile().substr(0, 27); }, 27,
                              "antes de este campo: la cantidad de estudiantes"},
                    ErrorCase{"ends_inside_a_grade_string",
                              [] { return test::WorkedGradesFile().substr(0, 50); }, 43,
                              "las notas R del estudiante 1 tienen 7 caracteres en lugar de 15"},
                    ErrorCase{"ends_before_the_situations",
                              [] { return test::WorkedGradesFile().substr(0, 152); }, 152,
                              "antes de este campo: la cantidad de situaciones"},
                    ErrorCase{"row_61", FieldChanged(29, " 61"), 29,
                              "la fila del estudiante 1 vale 61, fuera del rango de 0 a 60"},
                    ErrorCase{"row_beyond_16_bits", FieldChanged(91, " 70000"), 91,
                              "la fila del estudiante 2 no cabe en un entero de 16 bits"},
                    ErrorCase{"short_grade_string", Changed(75, "\x0E"), 75,
                              "las notas J del estudiante 1 tienen 14 caracteres"},
                    ErrorCase{"no_student", Changed(28, "\0"s), 28, "ningún estudiante"},
                    ErrorCase{"no_situation", FieldChanged(153, " 0"), 153, "ninguna situación"},
                    ErrorCase{"negative_situation_count", FieldChanged(153, "-2"), 153,
                              "ninguna situación"},
                    ErrorCase{"situation_count_beyond_16_bits", FieldChanged(153, " 40000"), 153,
                              "la cantidad de situaciones no cabe en un entero de 16 bits"},
                    ErrorCase{"more_situations_than_records", FieldChanged(153, " 3"), 167,
                              "antes de este campo: el número de la situación 3"},
                    ErrorCase{"situation_number_15", FieldChanged(163, " 15"), 163,
                              "el número de la situación 2 vale 15, fuera del rango de 0 a 14"},
                    ErrorCase{"situation_number_beyond_32_bits", FieldChanged(158, " 3000000000"),
                              158, "el número de la situación 1 no cabe en un entero de 32 bits"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zem
