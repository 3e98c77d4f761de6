#include <gtest/gtest.h>

#include "session/Crc32.h"
#include "session/JournalFormat.h"
#include "support/Fixtures.h"

namespace zem {
namespace {

JournalStart WorkedStart() {
    const SessionState state = test::WorkedSessionState();
    JournalStart start{state, state.sheet, {}, 1'700'000'000'000, {}, 0};
    start.state.grades_file_written_ms = 1'699'999'000'000;
    return start;
}

// Eight grades of the example's four answers, one after another.
std::vector<JournalGrade> Grades(int count) {
    std::vector<JournalGrade> grades;
    for (int i = 0; i < count; ++i) {
        grades.push_back(
            {(i / 2) % 2, i % 2, kCriteria[i % 3], "0123=-"[i % 6], 1'700'000'001'000 + 1000 * i});
    }
    return grades;
}

Text Journal(const JournalStart& start, const std::vector<JournalGrade>& grades) {
    Text bytes = EncodeJournalStart(start);
    for (const JournalGrade& grade : grades) {
        bytes += EncodeJournalGrade(grade);
    }
    return bytes;
}

std::size_t StartSize() {
    return EncodeJournalStart(WorkedStart()).size();
}

// Where grade record `n` (from 1) begins.
std::size_t GradeAt(int n) {
    return StartSize() + kGradeRecordSize * static_cast<std::size_t>(n - 1);
}

Text Flipped(Text bytes, std::size_t at) {
    bytes[at] = static_cast<char>(bytes[at] ^ 0x40);
    return bytes;
}

TEST(Crc32, KnownValues) {
    EXPECT_EQ(Crc32(""), 0u);
    EXPECT_EQ(Crc32("123456789"), 0xCBF43926u);  // the check value of CRC-32
}

TEST(JournalFormat, ReadsBackWhatWasWritten) {
    JournalStart start = WorkedStart();
    start.continues = {"vorgicaciones-20261213-101010-77-0badcafe.diario", "otro.diario"};
    start.state.sheet.tblEstudiantes[30] = {"\xFF\r\n", "", "x", std::string(300, '\0')};
    start.saved.tblEstudiantes[1][kColumnR] = "01xxxxxxxxxxxxx";
    start.saved.tblEstudiantes[30][kName] = "\xFF\r\n";  // names are kept once, in the state
    start.history = GradeHistory({{{{0, 0, kColumnR, '0', '3'}}},
                                  {{{1, 1, kColumnP, '-', '='}, {1, 1, kColumnJ, '-', '='}}}},
                                 1);
    std::vector<JournalGrade> grades = Grades(3);
    grades[1].kind = RecordKind::kUndo;
    grades[2].kind = RecordKind::kSameStep;
    const Text bytes = Journal(start, grades) + EncodeJournalEnd(7, "VORGJRN\x02");
    const JournalContents contents = DecodeJournal(bytes);
    EXPECT_FALSE(contents.damage.has_value());
    ASSERT_TRUE(contents.start.has_value());
    EXPECT_EQ(contents.start->state, start.state);
    EXPECT_EQ(contents.start->saved.tblEstudiantes, start.saved.tblEstudiantes);
    EXPECT_EQ(contents.start->history, start.history);
    EXPECT_EQ(contents.start->continues, start.continues);
    EXPECT_EQ(contents.grades, grades);
    EXPECT_TRUE(contents.ended);
    EXPECT_EQ(contents.whole_length, bytes.size());
    EXPECT_EQ(contents.LastTime(), grades.back().time_ms);
}

// The grades a restore brings back are those that differ from the grades last loaded or saved,
// whatever the number of records that led there.
TEST(JournalFormat, TheUnsavedGradesAreThoseThatDifferFromTheSavedOnes) {
    JournalStart start = WorkedStart();
    EXPECT_EQ(DecodeJournal(Journal(start, {})).Unsaved(), 0);
    start.saved.tblEstudiantes[1][kColumnR] = "01xxxxxxxxxxxxx";  // the start holds a restored 3
    // Alumno Uno's R of situation A: 3 to 2 and back to 3; Alumno Dos's J of B: 0 to 1.
    const std::vector<JournalGrade> grades = {
        {0, 0, kColumnR, '2', 1}, {0, 0, kColumnR, '3', 2}, {1, 1, kColumnJ, '1', 3}};
    EXPECT_EQ(DecodeJournal(Journal(start, grades)).Unsaved(), 2);
}

TEST(JournalFormat, ReplayStoresEachGradeAndSelectsTheLastCell) {
    const std::vector<JournalGrade> grades = {
        {0, 1, kColumnJ, '2', 1}, {1, 0, kColumnR, '3', 2}, {1, 1, kColumnP, '=', 3}};
    const SessionState state = ReplayJournal(DecodeJournal(Journal(WorkedStart(), grades)));
    SessionState expected = WorkedStart().state;
    expected.sheet.tblEstudiantes[1][kColumnJ] = "32xxxxxxxxxxxxx";
    expected.sheet.tblEstudiantes[4][kColumnR] = "31xxxxxxxxxxxxx";
    expected.sheet.tblEstudiantes[4][kColumnP] = "==xxxxxxxxxxxxx";
    expected.student = 1;
    expected.situation = 1;
    expected.sheet.intEstudiante = 4;
    expected.sheet.intSituacion = 2;
    EXPECT_EQ(state, expected);
}

// A crash while the last record is written leaves part of it, or garbles it (a power cut): it is
// ignored, every record before it kept, and the journal is not damaged.
TEST(JournalFormat, ACrashInTheLastRecordKeepsEverythingBeforeIt) {
    const Text whole = Journal(WorkedStart(), Grades(8));
    const std::size_t last = GradeAt(8);
    std::vector<std::pair<std::string, Text>> traces;
    for (std::size_t cut = last; cut < whole.size(); ++cut) {
        traces.emplace_back("cut at " + std::to_string(cut), whole.substr(0, cut));
    }
    for (std::size_t at = last + 4; at < whole.size(); ++at) {  // past the length
        traces.emplace_back("garbled at " + std::to_string(at), Flipped(whole, at));
    }
    // The seventh record garbled as the eighth was being written.
    traces.emplace_back("garbled, then cut short",
                        Flipped(whole, GradeAt(7) + 9).substr(0, last + 10));
    for (const auto& [name, bytes] : traces) {
        const JournalContents contents = DecodeJournal(bytes);
        EXPECT_FALSE(contents.damage.has_value()) << name;
        const int kept = name == "garbled, then cut short" ? 6 : 7;
        EXPECT_EQ(contents.grades, Grades(kept)) << name;
        EXPECT_EQ(contents.whole_length, GradeAt(kept + 1)) << name;
    }
}

// Whatever is wrong elsewhere is damage, never taken for a crash's trace: the journal is told
// as damaged, with where, and the records before the damage are still read.
TEST(JournalFormat, DamageIsToldFromACrashAndTheRecordsBeforeItAreRead) {
    const Text whole = Journal(WorkedStart(), Grades(8));
    Text zeros = whole;
    std::fill(zeros.begin() + static_cast<long>(GradeAt(8)), zeros.end(), '\0');
    struct Case {
        std::string name;
        Text bytes;
        int grades_read;  // -1: not even the start
        std::size_t at;   // the damage's position
    };
    const std::vector<Case> cases = {
        {"a byte of the signature", Flipped(whole, 3), -1, 1},
        {"the start record's length", Flipped(whole, 9), -1, 9},
        {"inside the start record", Flipped(whole, 600), -1, 9},
        {"cut inside the start record", whole.substr(0, StartSize() - 100), -1, 9},
        {"cut inside the signature", whole.substr(0, 5), -1, 1},
        {"a grade record's length", Flipped(whole, GradeAt(5)), 4, GradeAt(5) + 1},
        {"a byte inside grade 4 of 8", Flipped(whole, GradeAt(4) + 12), 3, GradeAt(4) + 1},
        {"a last record of zeros", zeros, 7, GradeAt(8) + 1},
        {"bytes after the end", whole + EncodeJournalEnd(1, whole) + "x", 8, whole.size() + 18},
    };
    for (const Case& c : cases) {
        const JournalContents contents = DecodeJournal(c.bytes);
        ASSERT_TRUE(contents.damage.has_value()) << c.name;
        EXPECT_EQ(contents.damage->position, c.at) << c.name << ": " << contents.damage->what;
        EXPECT_EQ(contents.start.has_value(), c.grades_read >= 0) << c.name;
        if (c.grades_read >= 0) {
            EXPECT_EQ(contents.grades, Grades(c.grades_read)) << c.name;
        }
    }
}

// A whole record whose checksum holds but which no run of the program writes, or a start that
// does not describe a sheet the program can grade, is damage too.
TEST(JournalFormat, RecordsNoRunOfTheProgramWritesAreDamage) {
    const auto with_grade = [](JournalGrade grade) { return Journal(WorkedStart(), {grade}); };
    JournalStart row_61 = WorkedStart();
    row_61.state.index.students[1].datum = 61;
    JournalStart short_grades = WorkedStart();
    short_grades.state.sheet.tblEstudiantes[4][kColumnP] = "=2";
    JournalStart no_source = WorkedStart();
    no_source.state.source = SheetSource::kNone;

    const std::vector<std::pair<const char*, Text>> cases = {
        {"another signature", "VORGJRN\x03" + Journal(WorkedStart(), {}).substr(8)},
        {"a text file", "Alumno Uno;3;2;1\r\n"},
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
        const JournalContents contents = DecodeJournal(bytes);
        ASSERT_TRUE(contents.damage.has_value()) << name;
        EXPECT_GE(contents.damage->position, 1u) << name;
        EXPECT_LE(contents.damage->position, bytes.size()) << name;
    }
}

// The first journals the program wrote, whose checksums covered their bodies only and whose
// start held neither when the grades file was written nor what it carried on, are still read.
// The first journals the program wrote, whose checksums covered their bodies only, whose start
// held a count of grades restored into it instead of the saved grades, the history, when the
// grades file was written and what it carried on, and whose grade records did not say how a code
// came, are still read.
TEST(JournalFormat, TheFirstJournalsAreStillRead) {
    JournalStart start = WorkedStart();
    start.state.grades_file_written_ms = 0;
    // The start's body as the first journals wrote it, from this one's: the count of restored
    // grades after the time, no time of the grades file's writing after its name, and nothing
    // after the selected entries.
    const Text now = EncodeJournalStart(start);
    Text body = now.substr(12, now.size() - 16);
    std::size_t saved_grades = 0;
    for (const auto& row : start.saved.tblEstudiantes) {
        for (const Column column : kCriteria) {
            saved_grades += 4 + row[column].size();
        }
    }
    body.erase(body.size() - (saved_grades + 4 + 4 + 4));  // saved grades, history, continued
    const std::size_t after_name =
        1 + 8 + 1 + 4 + start.state.version.size() + 4 + start.state.grades_file.size();
    body.erase(after_name, 8);
    body.insert(1 + 8, Text("\x02\0\0\0", 4));  // two grades restored into the start
    const auto framed = [](const Text& record_body) {
        Text record;
        for (const std::uint32_t value :
             {static_cast<std::uint32_t>(record_body.size()), Crc32(record_body)}) {
            for (int i = 0; i < 4; ++i) {
                record.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
            }
            if (record.size() == 4) {
                record += record_body;
            }
        }
        return record;
    };
    Text first = "VORGJRN\x01" + framed(body);
    const std::vector<JournalGrade> grades = {{0, 1, kColumnJ, '2', 1}, {1, 0, kColumnR, '3', 2}};
    for (const JournalGrade& grade : grades) {
        first += framed(EncodeJournalGrade(grade).substr(4, kGradeRecordSize - 9));
    }
    const JournalContents contents = DecodeJournal(first);
    EXPECT_FALSE(contents.damage.has_value());
    ASSERT_TRUE(contents.start.has_value());
    EXPECT_EQ(contents.start->state, start.state);
    EXPECT_EQ(contents.start->first_journals_unsaved, 2);
    EXPECT_EQ(contents.grades, grades);
    EXPECT_EQ(contents.Unsaved(), 2 + 2);
    // Ended with a record of its own kind.
    EXPECT_TRUE(DecodeJournal(first + EncodeJournalEnd(1, first)).ended);
}

}  // namespace
}  // namespace zem
