#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "files/FileError.h"
#include "session/SessionState.h"

// The recovery journal's bytes. A journal is a signature, then records laid end to end, each its
// body's length (4 bytes, little-endian), the body, and the CRC-32 of the length and the body
// (4 bytes). The first record holds the whole state the journal begins from; every later one
// holds one stored grade, and a last one may say that the journal ended. Records are only ever
// appended, and a journal takes its name only once its first grade is on the disk, so a crash
// can cut short or garble the last record alone: anything else wrong in it is damage.
namespace zem {

// One grade the grader stored, by the entries of its cell in the two lists.
struct JournalGrade {
    int student = 0;    // entry of the student list
    int situation = 0;  // entry of the situation list
    Column column = kColumnR;
    char code = kNotGraded;
    std::int64_t time_ms = 0;  // when it was stored: milliseconds since 1970 (UTC)

    friend bool operator==(const JournalGrade&, const JournalGrade&) = default;
};

// The state a journal begins from: the grading state right after a load or a save, or after a
// restore, with the number of grades already unsaved in it (those a restore brought back), and
// the names of the journals whose grades it carries on (those a restore took them from).
struct JournalStart {
    SessionState state;
    int earlier_unsaved = 0;
    std::int64_t time_ms = 0;
    std::vector<std::string> continues;  // file names, in the same folder

    friend bool operator==(const JournalStart&, const JournalStart&) = default;
};

// The bytes of one grade record: a whole record, 23 bytes.
inline constexpr std::size_t kGradeRecordSize = 23;

// A new journal's first bytes: the signature and the start record.
Text EncodeJournalStart(const JournalStart& start);
// The record of one stored grade, to append.
Text EncodeJournalGrade(const JournalGrade& grade);
// The record that ends a journal whose grades were saved or given up by the grader, for a journal
// that cannot be removed: a journal that ends with it is never offered again. `like` is the
// journal's signature, so that the record is written as the journal's own version writes them.
Text EncodeJournalEnd(std::int64_t time_ms, std::string_view like);

struct JournalContents {
    // Every whole record that could be read: the start (none when the start itself is damaged),
    // and the grades after it, in order.
    std::optional<JournalStart> start;
    std::vector<JournalGrade> grades;
    bool ended = false;            // its grades were saved or given up: nothing to offer
    std::size_t whole_length = 0;  // the bytes up to the end of the last whole record read
    // Where and why the bytes stop being a journal, when that is not the trace of a crash in
    // the last record: the journal is damaged, and only the records before it were read.
    std::optional<FileError> damage;

    // The grades a restore of what could be read brings back.
    int Unsaved() const;
    // When the last of them was stored (the start's time when there is none).
    std::int64_t LastTime() const;
};

// Reads a journal. A last record that is cut short, or garbled with less than a grade record's
// bytes after it, is what a crash during its write leaves: it is ignored and everything before it
// kept. Anything else that is not a journal of this program (another signature, a start record
// that is cut short or garbled or does not describe a sheet the program can grade, a record
// length no record has, a garbled record with more records after it, a grade outside the lists)
// is damage: the contents say where, and hold the records before it.
JournalContents DecodeJournal(std::string_view bytes);

// The state after the journal's grades: the start state with each grade stored in order, and
// the cell of the last one selected, as it was when that grade was stored.
SessionState ReplayJournal(const JournalContents& contents);

}  // namespace zem
