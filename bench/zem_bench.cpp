// The core's speed against a memcpy of the same bytes: parsing and building both file formats,
// the check and the report, each on the largest input the program meets.
#include <cstdint>
#include <cstring>
#include <iostream>
#include <string>

#include <benchmark/benchmark.h>

#include "bench/LargestInputs.h"
#include "bench/RatioReporter.h"
#include "files/ConfigFile.h"
#include "files/GradesFile.h"
#include "report/ReportText.h"
#include "session/GradeCheck.h"

namespace zem::bench {

namespace {

// Every operation is to stay within this many times the copy of its bytes.
constexpr double kGoal = 20;

// Every benchmark counts the bytes of its pair, so that the columns of the two line up.
void CountBytes(benchmark::State& state, const Text& bytes) {
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}

// The floor of a parser is a copy of the text it reads; of a builder, a copy of the text it
// makes: no code that handles those bytes at all can be faster.
void CopyText(benchmark::State& state, const Text& bytes) {
    Text copy(bytes.size(), '\0');
    for (auto _ : state) {
        std::memcpy(copy.data(), bytes.data(), bytes.size());
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    }
    CountBytes(state, bytes);
}

// The check reads the 180 grade strings of 15 characters and nothing else. They lie where the
// sheet holds them, one row of the table apart, and the check must reach each through the
// student list; so its floor copies each of them from its place, in the check's order, into
// one buffer. A single copy of 2700 bytes laid end to end would measure a layout the sheet
// does not have.
void CopyGradeStrings(benchmark::State& state) {
    const LargestInputs& inputs = Largest();
    Text copy(inputs.grade_strings.size(), '\0');
    for (auto _ : state) {
        char* out = copy.data();
        for (const IndexEntry& student : inputs.index.students) {
            const auto& cells = inputs.graded.tblEstudiantes[student.datum];
            for (Column column : kCriteria) {
                std::memcpy(out, cells[column].data(), cells[column].size());
                out += cells[column].size();
            }
        }
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    }
    CountBytes(state, inputs.grade_strings);
}

// The previous sheet is the fully graded one, as when the grader loads a file again after
// grading: the copy the loaders start from is then the largest.
void ParseTheConfiguration(benchmark::State& state) {
    const LargestInputs& inputs = Largest();
    for (auto _ : state) {
        Parsed<LoadedSheet> parsed = ParseConfiguration(inputs.configuration, inputs.graded);
        benchmark::DoNotOptimize(parsed);
    }
    CountBytes(state, inputs.configuration);
}

void ParseTheGradesFile(benchmark::State& state) {
    const LargestInputs& inputs = Largest();
    for (auto _ : state) {
        Parsed<LoadedSheet> parsed = ParseGradesFile(inputs.grades_file, inputs.graded);
        benchmark::DoNotOptimize(parsed);
    }
    CountBytes(state, inputs.grades_file);
}

void BuildTheGradesText(benchmark::State& state) {
    const LargestInputs& inputs = Largest();
    for (auto _ : state) {
        Text text = BuildGradesText(inputs.graded, inputs.index);
        benchmark::DoNotOptimize(text);
    }
    CountBytes(state, inputs.grades_file);
}

void CheckTheSheet(benchmark::State& state) {
    const LargestInputs& inputs = Largest();
    for (auto _ : state) {
        CheckFinding finding = FindFirstProblem(inputs.graded, inputs.index);
        benchmark::DoNotOptimize(finding);
    }
    CountBytes(state, inputs.grade_strings);
}

void BuildTheReport(benchmark::State& state) {
    const LargestInputs& inputs = Largest();
    for (auto _ : state) {
        Text text = BuildReportText(inputs.graded, inputs.index.students);
        benchmark::DoNotOptimize(text);
    }
    CountBytes(state, inputs.report);
}

// A copy of a few kilobytes takes a few hundred nanoseconds, and on a shared machine one
// measurement of it can be off by half; the median of several is the figure.
constexpr int kRepetitions = 5;
constexpr double kSecondsEach = 0.2;

void Register(const std::string& name, void (*function)(benchmark::State&)) {
    benchmark::RegisterBenchmark(name.c_str(), function)
        ->Repetitions(kRepetitions)
        ->MinTime(kSecondsEach)
        ->DisplayAggregatesOnly(true);
}

// Each operation runs right before its copy, so that both meet the machine in the same state.
void RegisterPair(const std::string& name, void (*operation)(benchmark::State&),
                  void (*floor)(benchmark::State&)) {
    Register(name, operation);
    Register(name + kFloorSuffix, floor);
}

void RegisterAll() {
    const LargestInputs& inputs = Largest();
    RegisterPair("ParseConfiguration", ParseTheConfiguration,
                 [](benchmark::State& state) { CopyText(state, Largest().configuration); });
    RegisterPair("ParseGradesFile", ParseTheGradesFile,
                 [](benchmark::State& state) { CopyText(state, Largest().grades_file); });
    RegisterPair("BuildGradesText", BuildTheGradesText,
                 [](benchmark::State& state) { CopyText(state, Largest().grades_file); });
    RegisterPair("FindFirstProblem", CheckTheSheet, CopyGradeStrings);
    RegisterPair("BuildReportText", BuildTheReport,
                 [](benchmark::State& state) { CopyText(state, Largest().report); });
    std::cout << "Inputs: configuration " << inputs.configuration.size() << " bytes, grades file "
              << inputs.grades_file.size() << " bytes, report " << inputs.report.size()
              << " bytes, grade strings " << inputs.grade_strings.size() << " bytes\n";
}

}  // namespace

}  // namespace zem::bench

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    zem::bench::RegisterAll();
    zem::bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios(std::cout, zem::bench::kGoal);
    benchmark::Shutdown();
    return 0;
}
