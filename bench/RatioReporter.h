#pragma once

#include <map>
#include <ostream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

namespace zem::bench {

// The name suffix of a benchmark that copies the bytes of the one named before it: the floor
// that benchmark is measured against.
inline constexpr char kFloorSuffix[] = "/memcpy";

// The console output of each benchmark's median, kept aside too so that after the run each
// operation can be set against its copy. The ratio is the figure: absolute times move with the
// machine, a ratio to a memcpy of the same bytes in the same run much less.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    // Colours only on a terminal, so that a log stays plain text.
    RatioReporter();

    bool ReportContext(const Context& context) override;
    void ReportRuns(const std::vector<Run>& runs) override;

    // One line per operation whose floor ran too: both times, the ratio, and whether it is
    // within `goal` times its copy.
    void PrintRatios(std::ostream& out, double goal) const;

  private:
    static constexpr std::size_t kNameWidth = 32;  // "ParseConfiguration/memcpy_median"

    std::vector<std::string> names_;         // in the order they ran
    std::map<std::string, double> seconds_;  // by benchmark name; the median repetition
};

}  // namespace zem::bench
