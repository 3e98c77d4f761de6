/*
 * Builds, byte by byte, the configuration and grades files of the worked examples, and the sheet,
 * index and session those files stand for, so tests can compare the code under test with data it
 * did not produce. A ConfigSpec collects the header fields and the student and situation records,
 * and BuildConfig turns it into counted fields; the worked and three-by-three configurations are
 * variants of one spec. The hand-laid grades file, WorkedGradesSheet and WorkedGradesIndex
 * describe the same data, and WorkedSessionState and CodeAt read that data back through the index.
 */
#include "support/Fixtures.h"

namespace zem::test {

Text Field(std::string_view value) {
    // The length takes a single character: Field("A-1") is the byte 3 followed by "A-1".
    Text field(1, static_cast<char>(static_cast<unsigned char>(value.size())));
    field.append(value);
    return field;
}

ConfigSpec WorkedConfigSpec() {
    ConfigSpec config;
    config.students.push_back({"0", "Alumno 01"});
    // Rows 1 to 59 follow row 0, each with the same one-character name, so the spec holds 60
    // student records whose row field is the row number as text.
    for (int row = 1; row < 60; ++row) {
        config.students.push_back({std::to_string(row), "\xFF"});
    }
    config.situations.push_back({"0", "+", "1", "a", "E"});
    // Situations 1 to 14 carry only the "-" flag, which makes 15 situation records, each numbered
    // by its position.
    for (int number = 1; number < 15; ++number) {
        config.situations.push_back({std::to_string(number), "-"});
    }
    return config;
}

Text BuildConfig(const ConfigSpec& config) {
    Text text = Field(config.version) + Field(config.second) + Field(config.id_zem) +
                Field(config.date) + Field(config.corrector) + Field(config.id_corrector) +
                Field(config.corrector_number);
    for (const StudentRecord& student : config.students) {
        text += Field(student.row) + Field(student.name);
    }
    for (const SituationRecord& situation : config.situations) {
        text += Field(situation.number) + Field(situation.flag);
        // Only a situation flagged "+" writes its situation, question and areas fields; any other
        // flag leaves just its number and flag.
        if (situation.flag == "+") {
            text += Field(situation.situation) + Field(situation.question) + Field(situation.areas);
        }
    }
    return text;
}

Text ThreeByThreeConfiguration() {
    ConfigSpec config = WorkedConfigSpec();
    // Overwriting records in place keeps each one's position, so rows 0 to 2 and situations 2 and
    // 5 keep their numbers, while rows 3 to 59 and the other situations stay as in the worked
    // spec.
    config.students[0] = {"0", "Ana"};
    config.students[1] = {"1", "Beto"};
    config.students[2] = {"2", "Carla"};
    config.situations[2] = {"2", "+", "3", "c", "B"};
    config.situations[5] = {"5", "+", "6", "f", "C"};
    return BuildConfig(config);
}

Text WorkedGradesFile() {
    // Header fields come first. Each student then has a row field, a name and three 15-character
    // grade strings, followed by the situation count, each situation's name and number, and a
    // closing CR LF. Counts and numbers are two-character fields padded with a space.
    return Text(
        "\x04"
        "0608"
        "\x02"
        "12"
        "\x05"
        "05/06"
        "\x07"
        "Docente"
        "\x02"
        "31"
        "\x01"
        "1"
        "\x02"    // student count 2
        "\x02 1"  // row 1
        "\x0A"    // a line feed: the name is 10 long
        "Alumno Uno"
        "\x0F"
        "31xxxxxxxxxxxxx"
        "\x0F"
        "20xxxxxxxxxxxxx"
        "\x0F"
        "3-xxxxxxxxxxxxx"
        "\x02 4"
        "\x0A"
        "Alumno Dos"
        "\x0F"
        "=1xxxxxxxxxxxxx"
        "\x0F"
        "=2xxxxxxxxxxxxx"
        "\x0F"
        "=0xxxxxxxxxxxxx"
        "\x02 2"  // situation count 2
        "\x01"
        "A"
        "\x02 0"
        "\x01"
        "B"
        "\x02 1"
        "\r\n");
}

GradeSheet WorkedGradesSheet() {
    GradeSheet sheet;
    sheet.strIdZEM = "12";
    sheet.strFechaZEM = "05/06";
    sheet.strCorrector = "Docente";
    sheet.strIdCorrector = "31";
    sheet.strCorrNo = "1";
    sheet.intEstudiantes = 2;
    sheet.tblEstudiantes[1] = {"Alumno Uno", "31xxxxxxxxxxxxx", "20xxxxxxxxxxxxx",
                               "3-xxxxxxxxxxxxx"};
    sheet.tblEstudiantes[4] = {"Alumno Dos", "=1xxxxxxxxxxxxx", "=2xxxxxxxxxxxxx",
                               "=0xxxxxxxxxxxxx"};
    return sheet;
}

SheetIndex WorkedGradesIndex() {
    return {{{"Alumno Uno", 1}, {"Alumno Dos", 4}}, {{"A", 0}, {"B", 1}}};
}

SessionState WorkedSessionState() {
    SessionState state;
    state.sheet = WorkedGradesSheet();
    state.sheet.intEstudiante = 1;
    state.sheet.intSituacion = 1;
    state.index = WorkedGradesIndex();
    state.version = "0608";
    state.source = SheetSource::kGradesFile;
    state.grades_file = "/notas/curso.z--";
    state.report_folder = "/notas";
    state.student = 0;
    state.situation = 0;
    return state;
}

char CodeAt(const SessionState& state, int student, int situation, Column column) {
    // The lookup goes from list entry to index datum to sheet character. In WorkedSessionState,
    // student 0 gives row 1 and situation 1 gives number 1, so the third grade string
    // "3-xxxxxxxxxxxxx" yields '-'. Every step uses at(), so an entry, row or number out of range
    // throws std::out_of_range.
    const int row = state.index.students.at(static_cast<std::size_t>(student)).datum;
    const int number = state.index.situations.at(static_cast<std::size_t>(situation)).datum;
    return state.sheet.tblEstudiantes.at(static_cast<std::size_t>(row))[column].at(
        static_cast<std::size_t>(number));
}

}  // namespace zem::test
