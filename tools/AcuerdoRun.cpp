/*
 * Carries out one run of vorgicaciones-acuerdo. It parses the arguments, checks the folder and the
 * output, and finds the grades files. It then reads each file once for its exam id and corrector,
 * pairs the files, and reads each pair again to compare them. Lines go to CsvOutput, and problems
 * and notices go to a ProblemReport. The order matters: the output is checked against the inputs
 * before it is opened, and the CSV header is written before any pair's lines.
 */
#include "tools/AcuerdoRun.h"

#include <QFileInfo>
#include <cstdio>
#include <optional>
#include <vector>

#include "agreement/AgreementCsv.h"
#include "agreement/Comparison.h"
#include "files/CountedField.h"
#include "files/FileNames.h"
#include "files/FileText.h"
#include "files/GradesFile.h"
#include "tools/AcuerdoHelp.h"
#include "tools/AcuerdoMessages.h"
#include "tools/AcuerdoOptions.h"
#include "tools/CorrectorPairs.h"
#include "tools/CsvOutput.h"
#include "tools/GradesFileSearch.h"
#include "tools/ProblemReport.h"

namespace zem {

namespace {

// Exit statuses, as the help text lists them.
constexpr int kEveryFilePaired = 0;
constexpr int kFilesLeftOut = 1;
constexpr int kUsageError = 2;

int UsageFailure(const std::string& what) {
    std::fprintf(stderr, "vorgicaciones-acuerdo: %s\n%s", what.c_str(), AcuerdoUsageHint());
    return kUsageError;
}

// Why `folder` cannot be searched, or nothing.
std::optional<std::string> UnusableFolder(const QString& folder) {
    // A folder that exists but is a file gives its own message, distinct from one that does not
    // exist.
    const QFileInfo info(folder);
    if (!info.exists()) {
        return "la carpeta " + folder.toStdString() + " no existe";
    }
    if (!info.isDir()) {
        return folder.toStdString() + " no es una carpeta";
    }
    return std::nullopt;
}

// An output that does not exist yet cannot be one of the inputs. Otherwise IsSameFile compares it
// with each found path, so another spelling of the same file is caught too.
bool IsOneOf(const QString& output, const GradesFileList& files) {
    if (output.isEmpty() || !QFileInfo::exists(output)) {
        return false;
    }
    for (std::size_t file = 0; file < files.size(); ++file) {
        if (IsSameFile(output, files.Path(file))) {
            return true;
        }
    }
    return false;
}

// The grades file's sheet, read as the window reads it, or nothing when it cannot be read (and
// then the report says why).
std::optional<LoadedSheet> ReadGradesFile(const QString& path, ProblemReport& report) {
    // An empty default sheet passed as ParseGradesFile's second argument; it is static, so it is
    // built once for every read.
    static const GradeSheet kNothingBefore;
    Parsed<Text> text = ReadFileText(path);
    if (!text.ok()) {
        report.Problem(path, ReadFailureText(text.error()));
        return std::nullopt;
    }
    Parsed<LoadedSheet> loaded =
        ParseGradesFile(DecodeFileText(std::move(text.value())), kNothingBefore);
    if (!loaded.ok()) {
        report.Problem(path, ReadFailureText(loaded.error()));
        return std::nullopt;
    }
    return std::move(loaded.value());
}

// The first pass reads every file whole, so that one that cannot be read is known before the
// pairs are made, and keeps only what pairing needs: no sheet stays in memory.
std::vector<GradesFileHeader> ReadHeaders(const GradesFileList& files, ProblemReport& report) {
    std::vector<GradesFileHeader> headers;
    headers.reserve(files.size());
    for (std::size_t file = 0; file < files.size(); ++file) {
        // A file that cannot be read gets no header, so pairing never sees it. The header keeps
        // the file's index in `files`, not its place in `headers`.
        if (std::optional<LoadedSheet> loaded = ReadGradesFile(files.Path(file), report)) {
            headers.push_back({file, loaded->sheet.strIdZEM, loaded->sheet.strCorrNo});
        }
    }
    return headers;
}

// The second pass reads the two files of a pair again, and writes their lines.
void ComparePair(const CorrectorPair& pair, const GradesFileList& files, CsvOutput& output,
                 ProblemReport& report) {
    const QString first_path = files.Path(pair.first);
    const QString second_path = files.Path(pair.second);
    // Both files are read even when the first one fails, so the report names every file that went
    // wrong.
    const std::optional<LoadedSheet> first = ReadGradesFile(first_path, report);
    const std::optional<LoadedSheet> second = ReadGradesFile(second_path, report);
    if (!first || !second) {
        return;  // changed since the first pass; the report says how
    }
    const Comparison comparison =
        CompareSheets({first->sheet, first->index}, {second->sheet, second->index});
    for (const FileNotice& notice :
         MatchingNotices(pair.zem, comparison.matching, first_path, second_path)) {
        report.Notice(notice.path, notice.what);
    }
    // The exam id is converted to UTF-8 for the CSV, like every other file text.
    output.Write(AgreementCsvLines(Utf8FromFile(pair.zem), comparison));
}

int Compare(const AcuerdoOptions& options) {
    if (std::optional<std::string> why = UnusableFolder(options.folder)) {
        return UsageFailure(*why);
    }
    const GradesFileList files = GradesFileList::Find(options.folder);
    // This check comes before Open, so an input is never replaced by the output.
    if (IsOneOf(options.output, files)) {
        return UsageFailure(options.output.toStdString() +
                            " es uno de los archivos que se leen; la salida va a otro");
    }
    CsvOutput output;
    // Open's failures count as usage errors (status 2), because nothing has been read yet.
    if (std::optional<std::string> why = output.Open(options.output)) {
        return UsageFailure(options.output.toStdString() + ": " + *why);
    }
    ProblemReport report(stderr);
    const Pairing pairing = PairCorrectors(ReadHeaders(files, report));
    for (const PairingProblem& problem : pairing.problems) {
        report.Problem(files.Path(problem.header.file), PairingProblemText(problem, files));
    }
    // The header is written even when no pair is formed, so the CSV always has its first line.
    output.Write(AgreementCsvHeader());
    for (const CorrectorPair& pair : pairing.pairs) {
        ComparePair(pair, files, output, report);
    }
    // A write failure gives status 1 even when every file was paired.
    if (std::optional<std::string> why = output.Finish()) {
        std::fprintf(stderr, "vorgicaciones-acuerdo: %s\n", why->c_str());
        return kFilesLeftOut;
    }
    // Notices alone leave the status at 0; only Problem calls make it 1.
    return report.AnyProblem() ? kFilesLeftOut : kEveryFilePaired;
}

}  // namespace

int RunAcuerdo(const QStringList& arguments) {
    const auto parsed = ParseAcuerdoArguments(arguments);
    if (const auto* error = std::get_if<UsageError>(&parsed)) {
        return UsageFailure(error->what.toStdString());
    }
    const auto& options = std::get<AcuerdoOptions>(parsed);
    if (options.help) {
        std::fputs(AcuerdoHelpText(), stdout);
        return kEveryFilePaired;
    }
    return Compare(options);
}

}  // namespace zem
