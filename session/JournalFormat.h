#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "files/FileError.h"
#include "session/SessionState.h"

// The recovery journal's bytes. A journal is a signature, then records laid end to end, each its
// body's length (4 bytes, little-endian), the body, and the body's CRC-32 (4 bytes). The first
// record holds the whole state the journal begins from; every later one holds one stored grade.
// Records are only ever appended, so a crash can cut short or garble the last one alone.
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
// restore, with the number of grades already unsaved in it (those a restore brought back).
struct JournalStart {
    SessionState state;
    int earlier_unsaved = 0;
    std::int64_t time_ms = 0;

    friend bool operator==(const JournalStart&, const JournalStart&) = default;
};

// A new journal's first bytes: the signature and the start record.
Text EncodeJournalStart(const JournalStart& start);
// The record of one stored grade, to append.
Text EncodeJournalGrade(const JournalGrade& grade);

struct JournalContents {
    // Empty when the bytes end before the start record is whole: the program stopped while it
    // wrote the journal's first bytes, before any grade was stored in it.
    std::optional<JournalStart> start;
    std::vector<JournalGrade> grades;  // every whole record after the start, in order
    std::size_t whole_length = 0;      // the bytes up to the end of the last whole record

    // The grades a restore of this journal brings back.
    int Unsaved() const;
    // When the last of them was stored (the start's time when there is none).
    std::int64_t LastTime() const;
};

// Reads a journal. A last record that is cut short, or whose checksum fails, is what a crash
// during its write leaves: it is ignored and everything before it kept. Bytes that cannot be a
// journal of this program (another signature, a whole start record that is garbled or does not
// describe a sheet the program can grade, a grade outside the lists) give an error.
Parsed<JournalContents> DecodeJournal(std::string_view bytes);

// The state after the journal's grades: the start state with each grade stored in order, and
// the cell of the last one selected, as it was when that grade was stored.
SessionState ReplayJournal(const JournalContents& contents);

}  // namespace zem
