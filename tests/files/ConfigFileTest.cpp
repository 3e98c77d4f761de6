/*
 * Tests ParseConfiguration, which reads a configuration text and a previous grade sheet into a new
 * sheet plus its student and situation index. Each input starts from the fixture's worked spec,
 * changes one field and is rebuilt with BuildConfig. Load turns a parse failure into a test
 * failure and returns an empty result so the caller's checks still run. The checks cover the
 * header fields, which slots count as students, which situations are included, how their marks
 * fill each row's grade strings, and the byte position and message of each rejection.
 */
#include <gtest/gtest.h>

#include <functional>

#include "files/ConfigFile.h"
#include "support/Fixtures.h"

namespace zem {
namespace {

using test::BuildConfig;
using test::ConfigSpec;
using test::WorkedConfigSpec;

// The default previous sheet is empty, so a row that no record names starts with no cells.
LoadedSheet Load(const ConfigSpec& config, const GradeSheet& previous = {}) {
    Parsed<LoadedSheet> loaded = ParseConfiguration(BuildConfig(config), previous);
    if (!loaded.ok()) {
        ADD_FAILURE() << "position " << loaded.error().position << ": " << loaded.error().what;
        return {};
    }
    return loaded.value();
}

TEST(ConfigFile, WorkedExample) {
    const Text text = test::WorkedConfiguration();
    // The error cases below cut this 400-byte text at 20, 47 and 395 bytes.
    ASSERT_EQ(text.size(), 400u);
    const Parsed<LoadedSheet> loaded = ParseConfiguration(text, GradeSheet{});
    ASSERT_TRUE(loaded.ok()) << loaded.error().what;
    const GradeSheet& sheet = loaded.value().sheet;
    EXPECT_EQ(loaded.value().version, "2");
    EXPECT_EQ(sheet.strIdZEM, "A-1");
    EXPECT_EQ(sheet.strFechaZEM, "22/04/07");
    EXPECT_EQ(sheet.strCorrector, "Docente 7");
    EXPECT_EQ(sheet.strIdCorrector, "17");
    EXPECT_EQ(sheet.strCorrNo, "1");
    EXPECT_EQ(sheet.intEstudiantes, 1);
    EXPECT_EQ(loaded.value().index.students, (std::vector<IndexEntry>{{"Alumno 01", 0}}));
    EXPECT_EQ(loaded.value().index.situations, (std::vector<IndexEntry>{{"1/a [E]", 0}}));
    EXPECT_EQ(sheet.tblEstudiantes[0][kName], "Alumno 01");
    // Every row from 0 to 59 is marked here, including the rows of empty slots: "-" at situation
    // 0, the only included one, and "x" at the other 14 positions.
    for (int row = 0; row < 60; ++row) {
        for (Column column : kCriteria) {
            EXPECT_EQ(sheet.tblEstudiantes[row][column], "-xxxxxxxxxxxxxx") << row;
        }
    }
    // Row 1 is an empty slot, so its name stays empty even though its grade strings were marked.
    EXPECT_EQ(sheet.tblEstudiantes[1][kName], "");
}

// In these cases a field that reads as zero, is empty or is not numeric gives "1"; any other
// value, "0.4" included, gives "2".
TEST(ConfigFile, CorrectorNumberZeroIsTheFirstCorrector) {
    const std::vector<std::pair<Text, Text>> cases = {
        {"0", "1"}, {"", "1"}, {"abc", "1"}, {"-0", "1"}, {"1", "2"}, {"2", "2"}, {"0.4", "2"}};
    for (const auto& [field, number] : cases) {
        ConfigSpec config = WorkedConfigSpec();
        config.corrector_number = field;
        EXPECT_EQ(Load(config).sheet.strCorrNo, number) << field;
    }
}

// Only a name that is exactly "\xFF" is skipped. An empty name, one that begins with "\xFF", or
// one with spaces around it is a student kept as written, which gives four in all.
TEST(ConfigFile, OnlyTheSingleCharacter255MarksAnEmptySlot) {
    ConfigSpec config = WorkedConfigSpec();
    config.students[1].name = "";
    config.students[2].name =
        "\xFF"
        "a";
    config.students[3].name = "  Ana  ";
    const LoadedSheet loaded = Load(config);
    EXPECT_EQ(loaded.sheet.intEstudiantes, 4);
    EXPECT_EQ(loaded.index.students, (std::vector<IndexEntry>{{"Alumno 01", 0},
                                                              {"", 1},
                                                              {"\xFF"
                                                               "a",
                                                               2},
                                                              {"  Ana  ", 3}}));
}

// A space on either side of "+", a doubled sign, or no flag at all leaves the situation out of the
// index and puts "x" at its position in the grade strings.
TEST(ConfigFile, OnlyThePlusFlagIncludesASituation) {
    const std::vector<std::pair<Text, bool>> cases = {
        {"+", true}, {" +", false}, {"++", false}, {"+ ", false}, {"", false}};
    for (const auto& [flag, included] : cases) {
        ConfigSpec config = WorkedConfigSpec();
        config.situations[1] = {"1", flag, "9", "z", "Q"};  // the label parts go out with "+" only
        const LoadedSheet loaded = Load(config);
        EXPECT_EQ(loaded.index.situations.size(), included ? 2u : 1u) << "'" << flag << "'";
        EXPECT_EQ(loaded.sheet.tblEstudiantes[0][kColumnR][1], included ? '-' : 'x');
    }
}

// The label joins the parts as in "1/a [E]", so empty parts give "/ []". Row 59, the last marked
// row, has "-" in J at positions 0 and 3.
TEST(ConfigFile, IncludedSituationWithEmptyPartsAndItsMarks) {
    ConfigSpec config = WorkedConfigSpec();
    config.situations[3] = {"3", "+", "", "", ""};
    const LoadedSheet loaded = Load(config);
    EXPECT_EQ(loaded.index.situations, (std::vector<IndexEntry>{{"1/a [E]", 0}, {"/ []", 3}}));
    EXPECT_EQ(loaded.sheet.tblEstudiantes[59][kColumnJ], "-xx-xxxxxxxxxxx");
}

// Marks go by a record's place in the file: record 1 numbered 5 still puts "-" at position 0,
// while its index entry carries 5.
TEST(ConfigFile, SituationMarksFollowFileOrderWhileTheEntryKeepsItsNumber) {
    ConfigSpec config = WorkedConfigSpec();
    config.situations[0].number = "5";
    const LoadedSheet loaded = Load(config);
    EXPECT_EQ(loaded.index.situations, (std::vector<IndexEntry>{{"1/a [E]", 5}}));
    EXPECT_EQ(loaded.sheet.tblEstudiantes[0][kColumnR], "-xxxxxxxxxxxxxx");
}

TEST(ConfigFile, RowNamedTwiceListsBothAndLeavesTheOtherRowAsItWas) {
    GradeSheet previous;
    previous.tblEstudiantes[7] = {"Viejo", "012301230123012", "=1=1=1=1=1=1=1=", "333333333333333"};
    ConfigSpec config = WorkedConfigSpec();
    config.students[7] = {"0", "Otro"};      // row 7 is named by no record now
    config.students[2] = {"60", "Sesenta"};  // row 2 is named by no record now
    const LoadedSheet loaded = Load(config, previous);
    // Three records name students: row 0 twice and row 60 once. The index keeps both records for
    // row 0, and the later one sets the name in its cell.
    EXPECT_EQ(loaded.sheet.intEstudiantes, 3);
    EXPECT_EQ(loaded.index.students,
              (std::vector<IndexEntry>{{"Alumno 01", 0}, {"Sesenta", 60}, {"Otro", 0}}));
    EXPECT_EQ(loaded.sheet.tblEstudiantes[0][kName], "Otro");
    // Rows of 0 to 59 that no record names keep their cells and get the marks...
    EXPECT_EQ(loaded.sheet.tblEstudiantes[7][kName], "Viejo");
    // Row 7's previous grades "0123…" are overwritten by the marks; only its name survives.
    EXPECT_EQ(loaded.sheet.tblEstudiantes[7][kColumnR], "-xxxxxxxxxxxxxx");
    // ...a row no load has named has no grade string to mark...
    EXPECT_EQ(loaded.sheet.tblEstudiantes[2][kColumnR], "");
    // ...and row 60 keeps "-" everywhere, excluded situations included.
    EXPECT_EQ(loaded.sheet.tblEstudiantes[60][kColumnP], "---------------");
}

// Parsing stops after the last situation record, so bytes appended after it change neither the
// sheet nor the index.
TEST(ConfigFile, WhatFollowsTheLastRecordIsNeverRead) {
    const Text text = test::WorkedConfiguration();
    const Parsed<LoadedSheet> plain = ParseConfiguration(text, {});
    const Parsed<LoadedSheet> trailed = ParseConfiguration(text + "\r\n\x05garbage", {});
    ASSERT_TRUE(plain.ok() && trailed.ok());
    EXPECT_EQ(plain.value().sheet, trailed.value().sheet);
    EXPECT_EQ(plain.value().index, trailed.value().index);
}

// text is a function, so each case builds its input when it runs. position is the byte offset the
// error must report, and message is a fragment its text must contain.
struct ErrorCase {
    const char* name;
    std::function<Text()> text;
    std::size_t position;
    const char* message;
};

class ConfigFileErrorTest : public testing::TestWithParam<ErrorCase> {};

TEST_P(ConfigFileErrorTest, IsRejectedSayingWhatAndWhere) {
    const ErrorCase& c = GetParam();
    const Parsed<LoadedSheet> loaded = ParseConfiguration(c.text(), GradeSheet{});
    ASSERT_FALSE(loaded.ok());
    EXPECT_EQ(loaded.error().position, c.position);
    // A substring match, so a case only needs the distinctive part of the message.
    EXPECT_NE(loaded.error().what.find(c.message), std::string::npos) << loaded.error().what;
}

// record counts from 1: record 3 replaces students[2].
Text WithStudent(int record, test::StudentRecord student) {
    ConfigSpec config = WorkedConfigSpec();
    config.students[record - 1] = std::move(student);
    return BuildConfig(config);
}

// record counts from 1, like WithStudent.
Text WithSituationNumber(int record, Text number) {
    ConfigSpec config = WorkedConfigSpec();
    config.situations[record - 1].number = std::move(number);
    return BuildConfig(config);
}

// A cut text fails at its own length and names the field it ends before. A value out of range
// fails at the offset of its field: 48 for student 3's row, 330 and 340 for the numbers of
// situations 1 and 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConfigFileErrorTest,
    testing::Values(ErrorCase{"empty_file", [] { return Text(); }, 0, "vacío"},
                    ErrorCase{"ends_inside_the_header",
                              [] { return test::WorkedConfiguration().substr(0, 20); }, 20,
                              "el archivo termina en la posición 20, antes de este campo: la "
                              "identificación del corrector"},
                    ErrorCase{"ends_inside_the_students",
                              [] { return test::WorkedConfiguration().substr(0, 47); }, 47,
                              "antes de este campo: la fila del estudiante 3"},
                    ErrorCase{"ends_before_the_last_situation",
                              [] { return test::WorkedConfiguration().substr(0, 395); }, 395,
                              "antes de este campo: el número de la situación 15"},
                    ErrorCase{"row_61",
                              [] {
                                  // Row 61 is one past the 0-to-60 range. The name "\xFF" makes
                                  // the slot empty, which shows that even an empty slot's row is
                                  // checked.
                                  return WithStudent(3, {"61", "\xFF"});
                              },
                              48, "la fila del estudiante 3 vale 61, fuera del rango de 0 a 60"},
                    ErrorCase{"negative_row",
                              [] {
                                  return WithStudent(3, {"-1", "\xFF"});
                              },
                              48, "vale -1"},
                    ErrorCase{"row_beyond_16_bits",
                              [] {
                                  // 40000 does not fit in a 16-bit integer, and that error is
                                  // reported instead of the range error.
                                  return WithStudent(3, {"40000", "\xFF"});
                              },
                              48, "no cabe en un entero de 16 bits"},
                    ErrorCase{"situation_number_15", [] { return WithSituationNumber(1, "15"); },
                              330, "el número de la situación 1 vale 15, fuera del rango de 0 a 14"},
                    ErrorCase{"negative_situation_number",
                              [] { return WithSituationNumber(2, "-1"); }, 340, "vale -1"},
                    ErrorCase{"no_listed_student",
                              [] {
                                  // The worked spec's only student becomes an empty slot, leaving
                                  // no student listed.
                                  ConfigSpec config = WorkedConfigSpec();
                                  config.students[0].name = "\xFF";
                                  return BuildConfig(config);
                              },
                              32, "ningún registro de estudiante"},
                    ErrorCase{"no_included_situation",
                              [] {
                                  // Situation 1, the only included one, gets the flag "-", so no
                                  // situation is included.
                                  ConfigSpec config = WorkedConfigSpec();
                                  config.situations[0] = {"0", "-"};
                                  return BuildConfig(config);
                              },
                              330, "ninguna situación"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zem
