#include <gtest/gtest.h>

#include "session/Crc32.h"
#include "session/JournalFormat.h"
#include "support/Fixtures.h"

namespace zem {
namespace {

JournalStart WorkedStart() {
    return {test::WorkedSessionState(), 0, 1'700'000'000'000};
}

// Alumno Uno's J of situation B (the one "-" of the example), then two grades of Alumno Dos.
std::vector<JournalGrade> ThreeGrades() {
    return {{0, 1, kColumnJ, '2', 1'700'000'001'000},
            {1, 0, kColumnR, '3', 1'700'000'002'000},
            {1, 1, kColumnP, '=', 1'700'000'003'000}};
}

Text Journal(const JournalStart& start, const std::vector<JournalGrade>& grades) {
    Text bytes = EncodeJournalStart(start);
    for (const JournalGrade& grade : grades) {
        bytes += EncodeJournalGrade(grade);
    }
    return bytes;
}

JournalContents Decoded(std::string_view bytes) {
    const Parsed<JournalContents> contents = DecodeJournal(bytes);
    if (!contents.ok()) {
        ADD_FAILURE() << "position " << contents.error().position << ": " << contents.error().what;
        return {};
    }
    return contents.value();
}

TEST(Crc32, KnownValues) {
    EXPECT_EQ(Crc32(""), 0u);
    EXPECT_EQ(Crc32("123456789"), 0xCBF43926u);  // the check value of CRC-32
}

TEST(JournalFormat, ReadsBackWhatWasWritten) {
    JournalStart start = WorkedStart();
    start.earlier_unsaved = 4;
    start.state.sheet.tblEstudiantes[30] = {"\xFF\r\n", "", "x", std::string(300, '\0')};
    const Text bytes = Journal(start, ThreeGrades());
    const JournalContents contents = Decoded(bytes);
    ASSERT_TRUE(contents.start.has_value());
    EXPECT_EQ(*contents.start, start);
    EXPECT_EQ(contents.grades, ThreeGrades());
    EXPECT_EQ(contents.whole_length, bytes.size());
    EXPECT_EQ(contents.Unsaved(), 7);
    EXPECT_EQ(contents.LastTime(), 1'700'000'003'000);
}

TEST(JournalFormat, ReplayStoresEachGradeAndSelectsTheLastCell) {
    const SessionState state = ReplayJournal(Decoded(Journal(WorkedStart(), ThreeGrades())));
    SessionState expected = test::WorkedSessionState();
    expected.sheet.tblEstudiantes[1][kColumnJ] = "32xxxxxxxxxxxxx";
    expected.sheet.tblEstudiantes[4][kColumnR] = "31xxxxxxxxxxxxx";
    expected.sheet.tblEstudiantes[4][kColumnP] = "==xxxxxxxxxxxxx";
    expected.student = 1;
    expected.situation = 1;
    expected.sheet.intEstudiante = 4;
    expected.sheet.intSituacion = 2;
    EXPECT_EQ(state, expected);
}

// A crash while a record is written leaves part of it: whatever the cut, every record before it
// is kept and nothing else.
TEST(JournalFormat, ACutAtEveryByteOfTheLastRecordKeepsEverythingBeforeIt) {
    const std::vector<JournalGrade> grades = ThreeGrades();
    const Text whole = Journal(WorkedStart(), grades);
    const std::size_t last = whole.size() - EncodeJournalGrade(grades.back()).size();
    for (std::size_t cut = last; cut < whole.size(); ++cut) {
        const JournalContents contents = Decoded(std::string_view(whole).substr(0, cut));
        EXPECT_EQ(contents.grades, std::vector<JournalGrade>(grades.begin(), grades.end() - 1))
            << cut;
        EXPECT_EQ(contents.whole_length, last) << cut;
    }
}

TEST(JournalFormat, ACutBeforeTheStartRecordIsWholeLeavesNothingToRestore) {
    const Text whole = Journal(WorkedStart(), ThreeGrades());
    const std::size_t start = EncodeJournalStart(WorkedStart()).size();
    for (std::size_t cut = 0; cut < start; cut += 7) {
        const JournalContents contents = Decoded(std::string_view(whole).substr(0, cut));
        EXPECT_FALSE(contents.start.has_value()) << cut;
        EXPECT_EQ(contents.Unsaved(), 0) << cut;
    }
}

// What a power cut can leave in the last record's place: its bytes garbled, or zeros.
TEST(JournalFormat, AGarbledLastRecordIsIgnored) {
    const Text whole = Journal(WorkedStart(), ThreeGrades());
    const std::size_t record = EncodeJournalGrade(ThreeGrades().back()).size();
    for (std::size_t at = whole.size() - record; at < whole.size(); ++at) {
        Text garbled = whole;
        garbled[at] = static_cast<char>(garbled[at] ^ 0x40);
        EXPECT_EQ(Decoded(garbled).grades.size(), 2u) << at;
    }
    Text zeros = whole;
    std::fill(zeros.end() - static_cast<long>(record), zeros.end(), '\0');
    EXPECT_EQ(Decoded(zeros).grades.size(), 2u);
}

// A whole record whose checksum holds but which no run of the program writes, or a start that
// is garbled, makes the journal unreadable: it is never taken for a cut short one.
TEST(JournalFormat, BytesThatAreNoJournalOfTheProgramAreRefused) {
    const auto with_grade = [](JournalGrade grade) { return Journal(WorkedStart(), {grade}); };
    JournalStart row_61 = WorkedStart();
    row_61.state.index.students[1].datum = 61;
    JournalStart short_grades = WorkedStart();
    short_grades.state.sheet.tblEstudiantes[4][kColumnP] = "=2";
    JournalStart no_source = WorkedStart();
    no_source.state.source = SheetSource::kNone;
    Text garbled_start = Journal(WorkedStart(), ThreeGrades());
    garbled_start[40] = static_cast<char>(garbled_start[40] ^ 1);

    const std::vector<std::pair<const char*, Text>> cases = {
        {"another signature", "VORGJRN\x02" + Journal(WorkedStart(), {}).substr(8)},
        {"a text file", "Alumno Uno;3;2;1\r\n"},
        {"a garbled start", garbled_start},
        {"a row outside the sheet", Journal(row_61, {})},
        {"grade strings too short", Journal(short_grades, {})},
        {"no loader", Journal(no_source, {})},
        {"a student outside the list", with_grade({2, 0, kColumnR, '1', 0})},
        {"a situation outside the list", with_grade({0, 2, kColumnR, '1', 0})},
        {"no criterion", with_grade({0, 0, kName, '1', 0})},
        {"an unknown code", with_grade({0, 0, kColumnR, 'x', 0})},
        {"a second start", Journal(WorkedStart(), {}) + Journal(WorkedStart(), {}).substr(8)},
    };
    for (const auto& [name, bytes] : cases) {
        const Parsed<JournalContents> contents = DecodeJournal(bytes);
        EXPECT_FALSE(contents.ok()) << name;
        if (!contents.ok()) {
            EXPECT_GE(contents.error().position, 1u) << name;
            EXPECT_LE(contents.error().position, bytes.size()) << name;
        }
    }
}

}  // namespace
}  // namespace zem
