/*
 * Checks a grading state for damage and counts the grades that differ between two sheets.
 * BrokenSessionState checks the source first, then the header, students, situations and selection
 * in that order, and returns the first Spanish reason it finds, or an empty string when every
 * check passes. DifferingGrades compares only the criteria cells of the rows that the student list
 * names.
 */
#include "session/SessionState.h"

#include <algorithm>
#include <bitset>

namespace zem {

namespace {

// This is the longest header text or student name accepted; a longer one makes the state broken.
constexpr std::size_t kLongestField = 255;  // a counted field's value
constexpr std::size_t kMostStudents = 255;  // the grades file counts them in one character

// Returns the reason for the first of the five header texts that is longer than kLongestField, or
// an empty string when none is.
std::string CheckHeader(const GradeSheet& sheet) {
    for (const Text* header : {&sheet.strIdZEM, &sheet.strFechaZEM, &sheet.strCorrector,
                               &sheet.strIdCorrector, &sheet.strCorrNo}) {
        if (header->size() > kLongestField) {
            return "un texto del encabezado tiene más de 255 caracteres";
        }
    }
    return {};
}

// The list must hold 1 to kMostStudents entries and agree with intEstudiantes. Each entry's datum
// is checked to be inside [0, kRows) before its row is indexed; then its name must fit
// kLongestField and each criterion must hold exactly kSituations codes.
std::string CheckStudents(const SessionState& state) {
    const auto& students = state.index.students;
    if (students.empty() || students.size() > kMostStudents) {
        return "la lista de estudiantes tiene " + std::to_string(students.size()) + " entradas";
    }
    if (state.sheet.intEstudiantes != static_cast<int>(students.size())) {
        return "la cantidad de estudiantes no coincide con la lista";
    }
    for (const IndexEntry& student : students) {
        if (student.datum < 0 || student.datum >= kRows) {
            return "un estudiante está en la fila " + std::to_string(student.datum);
        }
        const auto& cells = state.sheet.tblEstudiantes[student.datum];
        if (cells[kName].size() > kLongestField) {
            return "un nombre tiene más de 255 caracteres";
        }
        for (Column column : kCriteria) {
            if (cells[column].size() != static_cast<std::size_t>(kSituations)) {
                return "las notas de la fila " + std::to_string(student.datum) +
                       " no tienen 15 caracteres";
            }
        }
    }
    return {};
}

std::string CheckSituations(const SessionState& state) {
    if (state.index.situations.empty()) {
        return "la lista de situaciones está vacía";
    }
    for (const IndexEntry& situation : state.index.situations) {
        if (situation.datum < 0 || situation.datum >= kSituations) {
            return "una situación tiene el número " + std::to_string(situation.datum);
        }
    }
    return {};
}

std::string CheckSelection(const SessionState& state) {
    // Either list entry may also be -1. With two students, -1, 0 and 1 pass and 2 fails.
    const auto inside = [](int entry, std::size_t size) {
        return entry >= -1 && entry < static_cast<int>(size);
    };
    if (!inside(state.student, state.index.students.size()) ||
        !inside(state.situation, state.index.situations.size())) {
        return "la selección está fuera de las listas";
    }
    const GradeSheet& sheet = state.sheet;
    if (sheet.intEstudiante < 0 || sheet.intEstudiante >= kRows || sheet.intSituacion < 0 ||
        sheet.intSituacion > kSituations) {
        return "la celda actual está fuera de la planilla";
    }
    return {};
}

}  // namespace

std::string BrokenSessionState(const SessionState& state) {
    if (state.source != SheetSource::kConfiguration && state.source != SheetSource::kGradesFile) {
        return "no se sabe de qué archivo viene la planilla";
    }
    // All four checks run before the loop, even after an earlier one fails; the first non-empty
    // reason in this order is returned.
    for (const auto& check : {CheckHeader(state.sheet), CheckStudents(state),
                              CheckSituations(state), CheckSelection(state)}) {
        if (!check.empty()) {
            return check;
        }
    }
    return {};
}

int DifferingGrades(const GradeSheet& sheet, const GradeSheet& other, const SheetIndex& index) {
    int differing = 0;
    std::bitset<kRows> counted;  // a row two entries name is counted once
    for (const IndexEntry& student : index.students) {
        // Rows outside the sheet are skipped rather than rejected, so even a state that
        // BrokenSessionState rejects can be counted.
        if (student.datum < 0 || student.datum >= kRows || counted.test(student.datum)) {
            continue;
        }
        counted.set(student.datum);
        const auto& row = sheet.tblEstudiantes[student.datum];
        const auto& other_row = other.tblEstudiantes[student.datum];
        for (const Column column : kCriteria) {
            const Text& codes = row[column];
            const Text& other_codes = other_row[column];
            // The shorter string is read as if padded with '\0'. So "ABC" against "AB" counts 1,
            // and "AXC" against "ABC" counts 1.
            for (std::size_t at = 0; at < std::max(codes.size(), other_codes.size()); ++at) {
                const char code = at < codes.size() ? codes[at] : '\0';
                const char other_code = at < other_codes.size() ? other_codes[at] : '\0';
                differing += code != other_code ? 1 : 0;
            }
        }
    }
    return differing;
}

}  // namespace zem
