/*
 * Checks, for any input whatever, the promises made by the file readers and the journal reader,
 * returning an empty string when they hold and otherwise a description of the first one broken.
 * BrokenInvariant checks the shape of a loaded sheet and its index, BrokenErrorPosition checks
 * where a reported error points, and BrokenRoundTrip saves the sheet, reads the saved text back
 * and saves it again. BrokenPromise and BrokenJournalPromise run these checks in turn, each one
 * reached only when those before it passed.
 */
#include "support/ReaderPromise.h"

#include "files/GradesFile.h"
#include "session/JournalFormat.h"

namespace zem::test {

std::string BrokenInvariant(const LoadedSheet& loaded) {
    const GradeSheet& sheet = loaded.sheet;
    const SheetIndex& index = loaded.index;
    if (index.students.empty() || index.situations.empty()) {
        return "a list is empty";
    }
    if (sheet.intEstudiantes != static_cast<int>(index.students.size())) {
        return "intEstudiantes is " + std::to_string(sheet.intEstudiantes) + " for " +
               std::to_string(index.students.size()) + " students";
    }
    for (const IndexEntry& student : index.students) {
        // The row is range-checked before it indexes tblEstudiantes, so a bad row is reported
        // instead of being read out of range.
        if (student.datum < 0 || student.datum >= kRows) {
            return "student row " + std::to_string(student.datum);
        }
        for (Column column : kCriteria) {
            // Each criterion string must hold exactly kSituations codes, one per situation number.
            if (sheet.tblEstudiantes[student.datum][column].size() != kSituations) {
                return "row " + std::to_string(student.datum) + " has a grade string of " +
                       std::to_string(sheet.tblEstudiantes[student.datum][column].size());
            }
        }
    }
    for (const IndexEntry& situation : index.situations) {
        if (situation.datum < 0 || situation.datum >= kSituations) {
            return "situation number " + std::to_string(situation.datum);
        }
    }
    return {};
}

namespace {

std::string BrokenErrorPosition(const FileError& error, std::size_t size) {
    // Positions count from 1 and may equal the size, which names the end of the text: a file cut
    // after 100 bytes may report position 100. An empty text can only report 0.
    const bool inside =
        size == 0 ? error.position == 0 : error.position >= 1 && error.position <= size;
    return inside ? std::string()
                  : "error position " + std::to_string(error.position) + " outside a text of " +
                        std::to_string(size) + ": " + error.what;
}

// Saving the sheet, recovering the file and saving again writes the same bytes.
std::string BrokenRoundTrip(const LoadedSheet& loaded) {
    const Text saved = BuildGradesText(loaded.sheet, loaded.index);
    const GradeSheet start;
    // The saved text gets a trailing CR LF, as the tests' grades files end, and is read with a
    // fresh GradeSheet as the previous sheet.
    const Parsed<LoadedSheet> recovered = ParseGradesFile(saved + "\r\n", start);
    if (!recovered.ok()) {
        return "the saved sheet does not read back: " + recovered.error().what;
    }
    if (const std::string broken = BrokenInvariant(recovered.value()); !broken.empty()) {
        return "the recovered sheet: " + broken;
    }
    // The second save is compared with the first byte for byte, so anything the reader loses or
    // alters shows up as different output.
    if (BuildGradesText(recovered.value().sheet, recovered.value().index) != saved) {
        return "a save after a recovery writes other bytes";
    }
    return {};
}

}  // namespace

std::string BrokenPromise(Reader read, std::string_view text) {
    const GradeSheet start;
    // For a reader's error only its position is checked; the invariants and the round trip apply
    // only to a sheet it returns.
    const Parsed<LoadedSheet> loaded = read(text, start);
    if (!loaded.ok()) {
        return BrokenErrorPosition(loaded.error(), text.size());
    }
    if (std::string broken = BrokenInvariant(loaded.value()); !broken.empty()) {
        return broken;
    }
    return BrokenRoundTrip(loaded.value());
}

std::string BrokenJournalPromise(std::string_view bytes) {
    const JournalContents contents = DecodeJournal(bytes);
    // Damage is checked first, so a position outside the bytes is reported even when a start was
    // read.
    if (contents.damage) {
        if (std::string broken = BrokenErrorPosition(*contents.damage, bytes.size());
            !broken.empty()) {
            return broken;
        }
    }
    // With no start, the bytes must show damage and hold no grades: neither a start nor damage, or
    // grades without a start, breaks the promise.
    if (!contents.start) {
        if (!contents.damage) {
            return "neither a start nor damage";
        }
        return contents.grades.empty() ? std::string() : "grades without a start";
    }
    // whole_length counts the bytes of the complete records read, so it must not exceed the size
    // of the input.
    if (contents.whole_length > bytes.size()) {
        return "whole records past the end of the bytes";
    }
    const SessionState state = ReplayJournal(contents);
    if (std::string broken = BrokenSessionState(state); !broken.empty()) {
        return "the restored state: " + broken;
    }
    // The restored session is wrapped as a LoadedSheet with its last member empty, so it gets the
    // same sheet checks and round trip as a file reader's result.
    LoadedSheet loaded{state.sheet, state.index, state.version, {}};
    if (std::string broken = BrokenInvariant(loaded); !broken.empty()) {
        return "the restored sheet: " + broken;
    }
    return BrokenRoundTrip(loaded);
}

}  // namespace zem::test
