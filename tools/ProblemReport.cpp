/*
 * Writes one report line per call to the given stream, and remembers whether any of them was a
 * problem.
 */
#include "tools/ProblemReport.h"

#include <QDir>
#include <string>

namespace zem {

void ProblemReport::Problem(const QString& path, std::string_view what) {
    any_problem_ = true;
    Line(path, what);
}

void ProblemReport::Notice(const QString& path, std::string_view what) {
    Line(path, what);
}

// The whole line is built first, then written with one fwrite call.
void ProblemReport::Line(const QString& path, std::string_view what) {
    std::string line = "vorgicaciones-acuerdo: ";
    line += QDir::toNativeSeparators(path).toStdString();
    line += ": ";
    line += what;
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), out_);
}

}  // namespace zem
