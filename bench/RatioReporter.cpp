#include "bench/RatioReporter.h"

#include <cstdio>

#include <unistd.h>

namespace zem::bench {

namespace {

// CPU time rather than wall time: on a shared machine the process may wait for a processor
// while the clock runs, and that wait belongs to neither the operation nor its copy.
double SecondsPerIteration(const benchmark::BenchmarkReporter::Run& run) {
    return run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
}

benchmark::ConsoleReporter::OutputOptions OptionsFor(int descriptor) {
    return isatty(descriptor) ? benchmark::ConsoleReporter::OO_Defaults
                              : benchmark::ConsoleReporter::OO_Tabular;
}

// The median of a benchmark's repetitions, or its one run when it ran once.
bool IsSummary(const benchmark::BenchmarkReporter::Run& run) {
    using Run = benchmark::BenchmarkReporter::Run;
    return run.run_type == Run::RT_Aggregate ? run.aggregate_name == "median"
                                             : run.repetitions <= 1;
}

bool EndsWith(const std::string& text, const std::string& suffix) {
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

std::string Line(const std::string& name, double operation, double floor, double goal) {
    const double ratio = operation / floor;
    char line[160];
    std::snprintf(line, sizeof line, "%-22s %12.0f %12.0f %8.1f   %s\n", name.c_str(),
                  operation * 1e9, floor * 1e9, ratio, ratio <= goal ? "yes" : "NO");
    return line;
}

}  // namespace

RatioReporter::RatioReporter() : ConsoleReporter(OptionsFor(STDOUT_FILENO)) {}

// The width the runner computed is for the long names the repetitions give; the names shown
// are the short ones.
bool RatioReporter::ReportContext(const Context& context) {
    Context shorter = context;
    shorter.name_field_width = kNameWidth;
    return ConsoleReporter::ReportContext(shorter);
}

// Shows the summary of each benchmark alone, under the name it was registered with and the
// statistic: "ParseGradesFile_median" rather than
// "ParseGradesFile/min_time:0.200/repeats:5_median".
void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
    std::vector<Run> shown;
    for (const Run& run : runs) {
        if (IsSummary(run)) {
            names_.push_back(run.run_name.function_name);
            seconds_[run.run_name.function_name] = SecondsPerIteration(run);
            shown.push_back(run);
            shown.back().run_name.min_time.clear();
            shown.back().run_name.repetitions.clear();
        }
    }
    ConsoleReporter::ReportRuns(shown);
}

void RatioReporter::PrintRatios(std::ostream& out, double goal) const {
    char heading[160];
    std::snprintf(heading, sizeof heading, "\n%-22s %12s %12s %8s   within %gx\n", "Operation",
                  "CPU ns", "memcpy ns", "ratio", goal);
    out << heading;
    for (const std::string& name : names_) {
        if (EndsWith(name, kFloorSuffix)) {
            continue;
        }
        const auto floor = seconds_.find(name + kFloorSuffix);
        if (floor != seconds_.end()) {
            out << Line(name, seconds_.at(name), floor->second, goal);
        }
    }
}

}  // namespace zem::bench
