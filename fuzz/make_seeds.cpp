// Writes the seed corpora of the fuzzers: the worked examples and a few variants of them that
// reach the readers' other paths (full lists, long values, an excluded record, a saved sheet).
#include <cstdio>
#include <fstream>
#include <string>

#include "files/ConfigFile.h"
#include "files/GradesFile.h"
#include "support/Fixtures.h"

namespace {

void Write(const std::string& folder, const std::string& name, const std::string& bytes) {
    std::ofstream(folder + "/" + name, std::ios::binary) << bytes;
}

zem::test::ConfigSpec FullConfiguration() {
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

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_seeds CONFIG_FOLDER GRADES_FOLDER\n");
        return 2;
    }
    const std::string configs = argv[1];
    const std::string grades = argv[2];
    zem::test::ConfigSpec full = FullConfiguration();
    Write(configs, "worked.cfg", zem::test::WorkedConfiguration());
    Write(configs, "full.cfg", zem::test::BuildConfig(full));
    full.students[7].name = std::string(255, 'n');
    full.situations[2].question = std::string(255, 'q');
    full.students[9].row = "60";
    Write(configs, "long.cfg", zem::test::BuildConfig(full));

    Write(grades, "worked.z--", zem::test::WorkedGradesFile());
    const zem::GradeSheet start;
    const auto loaded = zem::ParseConfiguration(zem::test::BuildConfig(FullConfiguration()), start);
    if (!loaded.ok()) {
        std::fprintf(stderr, "the full configuration does not load: %s\n",
                     loaded.error().what.c_str());
        return 1;
    }
    Write(grades, "full.zem",
          zem::BuildGradesText(loaded.value().sheet, loaded.value().index) + "\r\n");
    return 0;
}
