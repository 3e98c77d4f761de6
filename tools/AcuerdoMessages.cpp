/*
 * Builds the Spanish messages for the standard error from what reading, pairing and sheet matching
 * report. Every text taken from a grades file goes through Utf8FromFile before it joins the UTF-8
 * literals, and paths are shown with the system's separators. MatchingNotices turns one pair's
 * Matching into notices, each tied to the file it speaks about, ready for ProblemReport::Notice.
 */
#include "tools/AcuerdoMessages.h"

#include <QDir>

#include "platform/Windows1252.h"

namespace zem {

namespace {

// File texts are Windows-1252, so they are converted first; the guillemets are UTF-8 in this
// source and would clash with raw file bytes.
std::string Quoted(std::string_view bytes) {
    return "«" + Utf8FromFile(bytes) + "»";
}

std::string Shown(const QString& path) {
    return QDir::toNativeSeparators(path).toStdString();
}

std::string ExamPrefix(std::string_view zem) {
    return "ZEM " + Quoted(zem) + ": ";
}

// The student's datum is shown as it is, while a situation's datum is shown plus one, as below.
std::string StudentText(const IndexEntry& student) {
    return "el estudiante " + Quoted(student.text) + " (fila " + std::to_string(student.datum) +
           ")";
}

// Situation datum 0 reads «la situación 1 (…)».
std::string SituationText(const IndexEntry& situation) {
    return "la situación " + std::to_string(situation.datum + 1) + " (" + Quoted(situation.text) +
           ")";
}

// Each unmatched entry gets a notice on the file that lists it (`path`), naming the file that
// lacks it (`other_path`). `describe` chooses the student or the situation wording.
void AddOneSided(std::vector<FileNotice>& notices, std::string_view zem,
                 const std::vector<UnmatchedEntry>& entries, const QString& path,
                 const QString& other_path, std::string (*describe)(const IndexEntry&)) {
    for (const UnmatchedEntry& entry : entries) {
        notices.push_back({path, ExamPrefix(zem) + describe(entry.listed) + " no está en " +
                                     Shown(other_path) + "; no se compara"});
    }
}

}  // namespace

std::string Utf8FromFile(std::string_view bytes) {
    return FromWindows1252(bytes).toStdString();
}

// Position 0 stands for "no position", so then only the reader's own text is returned. Position 57
// reads "posición 57: …".
std::string ReadFailureText(const FileError& error) {
    if (error.position == 0) {
        return error.what;
    }
    return "posición " + std::to_string(error.position) + ": " + error.what;
}

std::string PairingProblemText(const PairingProblem& problem, const GradesFileList& files) {
    const GradesFileHeader& header = problem.header;
    switch (problem.issue) {
        case PairingIssue::kUnknownCorrector:
            return "el número de corrector es " + Quoted(header.corrector) +
                   ", no 1 ni 2; no se compara";
        // Pairing reports a lone file only for corrector "1" or "2". So any corrector other than
        // "1" is taken to be "2", and the missing one named is "1".
        case PairingIssue::kLoneCorrector:
            return ExamPrefix(header.zem) + "no hay archivo del corrector " +
                   (header.corrector == "1" ? "2" : "1") + "; no se compara";
        case PairingIssue::kSameCorrector:
            return ExamPrefix(header.zem) + "también es del corrector " + header.corrector +
                   " el archivo " + Shown(files.Path(problem.other_file)) +
                   "; no se sabe cuál comparar";
    }
    // Reached only for a value outside the enum; gives an empty text.
    return {};
}

std::vector<FileNotice> MatchingNotices(std::string_view zem, const Matching& matching,
                                        const QString& first, const QString& second) {
    std::vector<FileNotice> notices;
    // Both directions are listed, each on its own file: entries only in `first` are reported on
    // `first`, and those only in `second` on `second`. A renamed row is reported once, on `first`.
    AddOneSided(notices, zem, matching.students_only_mine, first, second, StudentText);
    AddOneSided(notices, zem, matching.students_only_other, second, first, StudentText);
    AddOneSided(notices, zem, matching.situations_only_mine, first, second, SituationText);
    AddOneSided(notices, zem, matching.situations_only_other, second, first, SituationText);
    for (const StudentMatch& student : matching.RenamedStudents()) {
        notices.push_back({first, ExamPrefix(zem) + "la fila " + std::to_string(student.row) +
                                      " es " + Quoted(student.mine_name) + " aquí y " +
                                      Quoted(student.other_name) + " en " + Shown(second) +
                                      "; se compara igual"});
    }
    return notices;
}

}  // namespace zem
