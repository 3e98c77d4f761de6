// Writes the seed corpora of the fuzzers: the worked examples, a few variants of them that reach
// the readers' other paths (full lists, long values, an excluded record, a saved sheet), the
// largest legal configuration and grades file, and journals of both sheets.
#include <cstdio>
#include <fstream>
#include <string>

#include "bench/LargestInputs.h"
#include "files/ConfigFile.h"
#include "files/GradesFile.h"
#include "session/JournalFormat.h"
#include "support/Fixtures.h"

namespace {

// Binary mode, so the CR LF endings reach the seed byte for byte.
void Write(const std::string& folder, const std::string& name, const std::string& bytes) {
    std::ofstream(folder + "/" + name, std::ios::binary) << bytes;
}

zem::test::ConfigSpec FullConfiguration() {
    // Fills all 60 rows with names padded by blanks, so that trimming is exercised. Of the 15
    // situations, every fourth takes "-" rather than "+".
    zem::test::ConfigSpec config = zem::test::WorkedConfigSpec();
    config.corrector_number = "1";
    for (int row = 0; row < 60; ++row) {
        config.students[row] = {std::to_string(row), " Estudiante " + std::to_string(row) + " "};
    }
    for (int number = 0; number < 15; ++number) {
        config.situations[number] = {std::to_string(number), number % 4 == 3 ? "-" : "+",
                                     std::to_string(number + 1), "b", "AEDS"};
    }
    return config;
}

// A journal of the state with grades stored in its first cells, one per criterion.
std::string JournalOf(const zem::SessionState& state, int grades) {
    // A fixed timestamp keeps the seeds the same from run to run.
    std::string bytes = zem::EncodeJournalStart({state, state.sheet, {}, 1'700'000'000'000, {}, 0});
    const int students = static_cast<int>(state.index.students.size());
    const int situations = static_cast<int>(state.index.situations.size());
    for (int i = 0; i < grades; ++i) {
        // Each answer gets three consecutive grades, one per criterion, wrapping over all answers.
        // With 2 students and 3 situations, i = 7 gives answer 2, which is student 0, situation 2.
        const int answer = (i / 3) % (students * situations);
        // New steps, their next codes, undos and redos, as a grader's session has them.
        const auto kind = static_cast<zem::RecordKind>(i == 0 ? 'N' : "N+NUR"[i % 5]);
        bytes += zem::EncodeJournalGrade({answer / situations, answer % situations,
                                          zem::kCriteria[i % 3], "0123-="[i % 6],
                                          1'700'000'000'000 + i, kind});
    }
    return bytes;
}

zem::SessionState LargestState() {
    const zem::bench::LargestInputs& largest = zem::bench::Largest();
    zem::SessionState state;
    state.sheet = largest.graded;
    state.index = largest.index;
    // Fixed paths and a first cell, so the state is complete enough to save.
    state.version = "2";
    state.source = zem::SheetSource::kConfiguration;
    state.grades_file = "/home/corrector/zem/largest.cfg";
    state.report_folder = "/home/corrector/zem";
    state.student = 0;
    state.situation = 0;
    return state;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: make_seeds CONFIG_FOLDER GRADES_FOLDER JOURNAL_FOLDER\n");
        return 2;
    }
    const std::string configs = argv[1];
    const std::string grades = argv[2];
    const std::string journals = argv[3];
    Write(configs, "largest.cfg", zem::bench::Largest().configuration);
    // The line end that writing a file adds, so the seed matches a saved grades file.
    Write(grades, "largest.zem", zem::bench::Largest().grades_file + "\r\n");
    Write(journals, "worked.diario", JournalOf(zem::test::WorkedSessionState(), 5));
    const std::string largest = JournalOf(LargestState(), 200);
    Write(journals, "largest.diario", largest);
    // Dropping the last 7 bytes leaves the final record incomplete.
    Write(journals, "cut.diario", largest.substr(0, largest.size() - 7));
    zem::test::ConfigSpec full = FullConfiguration();
    Write(configs, "worked.cfg", zem::test::WorkedConfiguration());
    Write(configs, "full.cfg", zem::test::BuildConfig(full));
    // Values at the 255-character limit, and row "60", which lies past the rows 0 to 59 filled
    // above.
    full.students[7].name = std::string(255, 'n');
    full.situations[2].question = std::string(255, 'q');
    full.students[9].row = "60";
    Write(configs, "long.cfg", zem::test::BuildConfig(full));

    Write(grades, "worked.z--", zem::test::WorkedGradesFile());
    // An empty sheet as the previous one, so nothing is kept from outside the file.
    const zem::GradeSheet start;
    const auto loaded = zem::ParseConfiguration(zem::test::BuildConfig(FullConfiguration()), start);
    // The full grades seed depends on this load, so a failure ends the run with status 1 before
    // writing it.
    if (!loaded.ok()) {
        std::fprintf(stderr, "the full configuration does not load: %s\n",
                     loaded.error().what.c_str());
        return 1;
    }
    Write(grades, "full.zem",
          zem::BuildGradesText(loaded.value().sheet, loaded.value().index) + "\r\n");
    return 0;
}
