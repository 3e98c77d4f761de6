#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "session/SessionState.h"
#include "sheet/GradeSheet.h"

// Files built in code from the worked examples, and the pieces to build variants of them. The
// bytes are laid down here by hand, not by the code under test.
namespace zem::test {

// A counted field: the length character, then the value.
Text Field(std::string_view value);

struct StudentRecord {
    Text row;
    Text name;
};

struct SituationRecord {
    Text number;
    Text flag;
    Text situation = {};
    Text question = {};
    Text areas = {};
};

struct ConfigSpec {
    Text version = "2";
    Text second;
    Text id_zem = "A-1";
    Text date = "22/04/07";
    Text corrector = "Docente 7";
    Text id_corrector = "17";
    Text corrector_number = "0";
    std::vector<StudentRecord> students;
    std::vector<SituationRecord> situations;
};

// The 400-character example configuration: one student, Alumno 01 in row 0, rows 1 to 59
// empty slots; situation 0 included as 1/a [E], situations 1 to 14 excluded.
ConfigSpec WorkedConfigSpec();
Text BuildConfig(const ConfigSpec& config);
inline Text WorkedConfiguration() {
    return BuildConfig(WorkedConfigSpec());
}

// Three students, Ana, Beto and Carla in rows 0, 1 and 2, and three included situations,
// "1/a [E]", "3/c [B]" and "6/f [C]", numbered 0, 2 and 5; the other situations excluded.
Text ThreeByThreeConfiguration();

// The 167-character example grades file: Alumno Uno (row 1) and Alumno Dos (row 4),
// situations A (0) and B (1), the J grade of Alumno Uno's situation 1 still "-".
Text WorkedGradesFile();

// The sheet and index the example grades file was saved from.
GradeSheet WorkedGradesSheet();
SheetIndex WorkedGradesIndex();

// The code a state holds for one criterion of the answer at the given list entries.
char CodeAt(const SessionState& state, int student, int situation, Column column);

// The session after the example grades file was recovered from /notas/curso.z--: both first
// entries selected.
SessionState WorkedSessionState();

}  // namespace zem::test
