#pragma once

#include <cstddef>
#include <vector>

#include "sheet/GradeSheet.h"

namespace zem {

// What pairing needs of one grades file that was read: which file (its number in the run's
// list), its exam's id and its corrector number, as the file holds them.
struct GradesFileHeader {
    std::size_t file = 0;
    Text zem;
    Text corrector;
};

// The first and the second corrector's files of one exam.
struct CorrectorPair {
    Text zem;
    std::size_t first = 0;
    std::size_t second = 0;
};

enum class PairingIssue {
    kUnknownCorrector,  // the corrector number is neither "1" nor "2"
    kLoneCorrector,     // the exam has no file of the other corrector
    kSameCorrector,     // the exam has another file of the same corrector
};

// A file that takes part in no pair, and why.
struct PairingProblem {
    PairingIssue issue = PairingIssue::kLoneCorrector;
    GradesFileHeader header;
    std::size_t other_file = 0;  // for kSameCorrector: another file of that corrector
};

struct Pairing {
    std::vector<CorrectorPair> pairs;      // by exam id, byte by byte
    std::vector<PairingProblem> problems;  // by file
};

// Each exam id with exactly one file of corrector "1" and one of corrector "2" makes a pair.
// An exam with two files of one corrector makes none: which of them counts is for the
// coordinator to say.
Pairing PairCorrectors(std::vector<GradesFileHeader> headers);

}  // namespace zem
