#pragma once

#include <QString>
#include <string>
#include <string_view>
#include <vector>

#include "agreement/SheetMatching.h"
#include "files/FileError.h"
#include "tools/CorrectorPairs.h"
#include "tools/GradesFileSearch.h"

// The Spanish texts the program reports on the standard error, in UTF-8. Texts taken from a
// file (the exam's id, names, labels) are Windows-1252 there.
namespace zem {

std::string Utf8FromFile(std::string_view bytes);

// Why a file could not be read, as its reader says it: "posición 57: ..." when it names one.
std::string ReadFailureText(const FileError& error);

// Why a file takes part in no pair, in a run over `files`.
std::string PairingProblemText(const PairingProblem& problem, const GradesFileList& files);

// What one file of a pair lists and the other does not, and the rows the two name apart: one
// notice about one of the two files.
struct FileNotice {
    QString path;
    std::string what;
};
std::vector<FileNotice> MatchingNotices(std::string_view zem, const Matching& matching,
                                        const QString& first, const QString& second);

}  // namespace zem
