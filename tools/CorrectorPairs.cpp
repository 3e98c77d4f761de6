/*
 * Groups the headers of the files that were read by exam id and makes at most one pair per exam,
 * with one file of corrector "1" and one of "2". Every file left out of a pair for a reason
 * checked here gets a PairingProblem. Pairs come out in exam-id order, and problems in file order.
 */
#include "tools/CorrectorPairs.h"

#include <algorithm>
#include <tuple>

namespace zem {

namespace {

constexpr std::string_view kFirst = "1";
constexpr std::string_view kSecond = "2";

using HeaderIterator = std::vector<GradesFileHeader>::const_iterator;

// One exam's files of one corrector.
std::vector<const GradesFileHeader*> OfCorrector(HeaderIterator begin, HeaderIterator end,
                                                 std::string_view corrector) {
    std::vector<const GradesFileHeader*> files;
    for (auto it = begin; it != end; ++it) {
        if (it->corrector == corrector) {
            files.push_back(&*it);
        }
    }
    return files;
}

// Needs at least two files. The first file names the second as its other file, and every other
// file names the first. With files a, b and c: a→b, b→a, c→a.
void ReportSameCorrector(const std::vector<const GradesFileHeader*>& files, Pairing& pairing) {
    for (std::size_t i = 0; i < files.size(); ++i) {
        const GradesFileHeader& other = *files[i == 0 ? 1 : 0];
        pairing.problems.push_back({PairingIssue::kSameCorrector, *files[i], other.file});
    }
}

// The files of one exam id, from `begin` to `end`.
void PairExam(HeaderIterator begin, HeaderIterator end, Pairing& pairing) {
    for (auto it = begin; it != end; ++it) {
        // These files are reported even when the exam still makes a pair from its "1" and "2"
        // files.
        if (it->corrector != kFirst && it->corrector != kSecond) {
            pairing.problems.push_back({PairingIssue::kUnknownCorrector, *it, 0});
        }
    }
    const auto firsts = OfCorrector(begin, end, kFirst);
    const auto seconds = OfCorrector(begin, end, kSecond);
    // Exactly one of each makes the pair, and nothing else is reported for the exam apart from the
    // unknown correctors above.
    if (firsts.size() == 1 && seconds.size() == 1) {
        pairing.pairs.push_back({begin->zem, firsts[0]->file, seconds[0]->file});
        return;
    }
    for (const auto* files : {&firsts, &seconds}) {
        if (files->size() > 1) {
            ReportSameCorrector(*files, pairing);
        }
    }
    // A lone file is reported only when the exam has exactly one file of "1" or "2". An exam whose
    // files are all unknown correctors gets no lone report.
    if (firsts.size() + seconds.size() == 1) {
        const GradesFileHeader& lone = firsts.empty() ? *seconds[0] : *firsts[0];
        pairing.problems.push_back({PairingIssue::kLoneCorrector, lone, 0});
    }
}

}  // namespace

Pairing PairCorrectors(std::vector<GradesFileHeader> headers) {
    // Sorting by id, then by file, puts each exam's files together in list order. The ids compare
    // byte by byte, which gives the order of the pairs.
    std::sort(headers.begin(), headers.end(), [](const auto& a, const auto& b) {
        return std::tie(a.zem, a.file) < std::tie(b.zem, b.file);
    });
    Pairing pairing;
    for (auto begin = headers.cbegin(); begin != headers.cend();) {
        // `end` is the first header with a different id, so [begin, end) is one exam.
        const auto end = std::find_if(begin, headers.cend(),
                                      [&](const auto& header) { return header.zem != begin->zem; });
        PairExam(begin, end, pairing);
        begin = end;
    }
    // Problems are re-sorted by file index, which follows path order, so the report lists them in
    // the order the files were found.
    std::sort(pairing.problems.begin(), pairing.problems.end(),
              [](const auto& a, const auto& b) { return a.header.file < b.header.file; });
    return pairing;
}

}  // namespace zem
