#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "files/FileError.h"
#include "session/GradeHistory.h"
#include "session/SessionState.h"

// The recovery journal's bytes. A journal is a signature, then records laid end to end, each its
// body's length (4 bytes, little-endian), the body, and the CRC-32 of the length and the body
// (4 bytes). The first record holds the whole state the journal begins from, with the grades as
// last loaded or saved and the history of the grader's steps; every later one holds one code
// stored, and how it came (a new step, part of the step before, an undo, a redo), and a last one
// may say that the journal ended. Records are only ever
// appended, and a journal takes its name only once its first grade is on the disk, so a crash
// can cut short or garble the last record alone: anything else wrong in it is damage.
namespace zem {

// How a code came to be stored: the first of a new step, the next of the same step, the first
// of an undo or of a redo.
enum class RecordKind : char { kNewStep = 'N', kSameStep = '+', kUndo = 'U', kRedo = 'R' };

// One code the grader stored, by the entries of its cell in the two lists.
struct JournalGrade {
    int student = 0;    // entry of the student list
    int situation = 0;  // entry of the situation list
    Column column = kColumnR;
    char code = kNotGraded;
    std::int64_t time_ms = 0;  // when it was stored: milliseconds since 1970 (UTC)
    RecordKind kind = RecordKind::kNewStep;

    friend bool operator==(const JournalGrade&, const JournalGrade&) = default;
};

// The state a journal begins from: the grading state right after a load or a save, or after a
// restore, the grades as they were last loaded or saved then, the grader's steps so far, and the
// names of the journals whose grades it carries on (those a restore took them from).
struct JournalStart {
    SessionState state;
    GradeSheet saved;  // only its grade strings are kept; the rest is the state's
    GradeHistory history;
    std::int64_t time_ms = 0;
    std::vector<std::string> continues;  // file names, in the same folder
    // The first journals kept neither the saved grades nor the history, but a count of grades a
    // restore had brought back into their start.
    int first_journals_unsaved = 0;

    friend bool operator==(const JournalStart&, const JournalStart&) = default;
};

// The bytes of one grade record: a whole record, 24 bytes.
inline constexpr std::size_t kGradeRecordSize = 24;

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

    // The grades a restore of what could be read brings back: the criteria that differ from the
    // grades as last loaded or saved.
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

// What a restore brings back: the state after the journal's grades (the start state with each
// code stored in order, and the cell of the last one selected), the grades as last loaded or
// saved, and the history with every step, undo and redo the journal holds.
struct ReplayedJournal {
    SessionState state;
    GradeSheet saved;
    GradeHistory history;
};
ReplayedJournal Replay(const JournalContents& contents);
// The state alone.
inline SessionState ReplayJournal(const JournalContents& contents) {
    return Replay(contents).state;
}

}  // namespace zem
