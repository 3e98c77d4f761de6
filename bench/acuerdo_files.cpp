// acuerdo_files FOLDER FIRST COUNT: writes the grades files of the first and the second
// corrector of COUNT exams, numbered from FIRST, for bench/acuerdo.py. Each file is the
// largest the program writes (60 students named with 255 characters, 15 situations labelled
// with 255), built by the program's own writer; the second corrector disagrees with the first
// on about one grade in five. Exam k's two files are FOLDER/<k / 100>/zem-<k>-1.zem and
// -2.zem, a hundred exams to a folder.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/LargestInputs.h"
#include "files/GradesFile.h"

namespace zem::bench {

namespace {

// A small deterministic generator, so that every run writes the same files.
class Codes {
  public:
    explicit Codes(unsigned seed) : state_(seed * 2654435761u + 1) {}

    unsigned Next(unsigned below) {
        state_ = state_ * 1664525u + 1013904223u;
        return (state_ >> 8) % below;
    }

    char Grade() { return Next(12) == 0 ? kNoResponse : static_cast<char>('0' + Next(4)); }

  private:
    unsigned state_;
};

void GradeFirst(GradeSheet& sheet, const SheetIndex& index, Codes& codes) {
    for (const IndexEntry& student : index.students) {
        for (Column column : kCriteria) {
            for (char& code : sheet.tblEstudiantes[student.datum][column]) {
                code = codes.Grade();
            }
        }
    }
}

// The second corrector changes about one grade in five by one point.
void GradeSecond(GradeSheet& sheet, const SheetIndex& index, Codes& codes) {
    for (const IndexEntry& student : index.students) {
        for (Column column : kCriteria) {
            for (char& code : sheet.tblEstudiantes[student.datum][column]) {
                if (code >= '0' && code <= '3' && codes.Next(5) == 0) {
                    code = code == '3' ? '2' : static_cast<char>(code + 1);
                }
            }
        }
    }
}

void WriteFile(const std::filesystem::path& path, const Text& text) {
    std::FILE* file = std::fopen(path.string().c_str(), "wb");
    if (file == nullptr || std::fwrite(text.data(), 1, text.size(), file) != text.size() ||
        std::fputs("\r\n", file) == EOF || std::fclose(file) != 0) {
        std::fprintf(stderr, "acuerdo_files: cannot write %s\n", path.string().c_str());
        std::exit(1);
    }
}

void WriteExam(const std::filesystem::path& folder, int exam) {
    const LargestInputs& largest = Largest();
    GradeSheet sheet = largest.graded;
    Codes codes(static_cast<unsigned>(exam));
    const std::filesystem::path subfolder = folder / std::to_string(exam / 100);
    std::filesystem::create_directories(subfolder);
    const std::string name = "zem-" + std::to_string(exam);
    char id[16];
    std::snprintf(id, sizeof id, "ZEM-%05d", exam);
    sheet.strIdZEM = id;
    // assign(1, c) rather than = "1": GCC 12 at -O3 warns falsely (-Wrestrict) on the latter.
    sheet.strCorrNo.assign(1, '1');
    GradeFirst(sheet, largest.index, codes);
    WriteFile(subfolder / (name + "-1.zem"), BuildGradesText(sheet, largest.index));
    sheet.strCorrNo.assign(1, '2');
    GradeSecond(sheet, largest.index, codes);
    WriteFile(subfolder / (name + "-2.zem"), BuildGradesText(sheet, largest.index));
}

}  // namespace

}  // namespace zem::bench

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: acuerdo_files FOLDER FIRST COUNT\n");
        return 2;
    }
    const int first = std::atoi(argv[2]);
    const int count = std::atoi(argv[3]);
    for (int exam = first; exam < first + count; ++exam) {
        zem::bench::WriteExam(argv[1], exam);
    }
    return 0;
}
