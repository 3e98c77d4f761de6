#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace zem {

// Every text the grade sheet and the two data files hold is a byte string whose chars are
// Windows-1252 bytes: a name may hold CR, LF, NUL or 0xFF and must come back unchanged.
using Text = std::string;

// The version every grades file starts with; the window's caption shows it at start-up.
inline constexpr char kVersion[] = "0608";

inline constexpr int kRows = 61;        // rows 0 to 60; a configuration uses 0 to 59
inline constexpr int kConfigRows = 60;  // the rows a configuration marks situation by situation
inline constexpr int kSituations = 15;  // positions 1 to 15 of every grade string

// Columns of tblEstudiantes.
enum Column : int { kName = 0, kColumnR = 1, kColumnP = 2, kColumnJ = 3 };
inline constexpr std::array<Column, 3> kCriteria = {kColumnR, kColumnP, kColumnJ};

// Grade codes, one per criterion and situation.
inline constexpr char kNotGraded = '-';
inline constexpr char kExcluded = 'x';
inline constexpr char kNoResponse = '=';

struct GradeSheet {
    std::array<std::array<Text, 4>, kRows> tblEstudiantes;  // every cell starts as the empty text
    std::int16_t intEstudiantes = 0;
    Text strIdZEM;
    Text strFechaZEM;
    Text strCorrector;
    Text strIdCorrector;
    Text strCorrNo;
    std::int16_t intEstudiante = 0;  // row of the selected student
    std::int16_t intSituacion = 0;   // position (number + 1) of the selected situation

    friend bool operator==(const GradeSheet&, const GradeSheet&) = default;
};

// One entry of the student list (text: a name, datum: its row) or of the situation list
// (text: its label, datum: the situation number).
struct IndexEntry {
    Text text;
    std::int32_t datum = 0;

    friend bool operator==(const IndexEntry&, const IndexEntry&) = default;
};

// The two selection lists of the window are the sheet's index: every use of the table
// outside the loaders goes through their entries.
struct SheetIndex {
    std::vector<IndexEntry> students;
    std::vector<IndexEntry> situations;

    friend bool operator==(const SheetIndex&, const SheetIndex&) = default;
};

}  // namespace zem
