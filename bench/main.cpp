// Measures every budget, at 720 x 1280. Google Benchmark's options apply: for instance
// --benchmark_filter=bird, or --benchmark_out=figures.json.

#include "Budget.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <utility>

namespace zup::bench {
namespace {

// Carries the figures from the body made by measure to the reporter, since the library's own
// results have no place for budgets, units and notes.
Figures latest;

class BudgetReporter final : public benchmark::BenchmarkReporter {
public:
    // Returning true tells the library to go on; false would stop it before the first benchmark.
    bool ReportContext(const Context& context) override {
        PrintBasicContext(&GetOutputStream(), context);
        std::printf("\n%-16s %-34s %10s %10s\n", "", "", "measured", "budget");
        return true;
    }

    void ReportRuns(const std::vector<Run>& runs) override {
        // Taking the figures leaves the list empty, so none is printed or counted twice if another
        // report follows.
        for (const Figure& figure : std::exchange(latest, {})) {
            // A value equal to its budget holds, which budgets of 0 depend on.
            const bool holds = figure.value <= figure.budget;
            overBudget += holds ? 0 : 1;
            std::printf("%-16s %-34s %10.2f %10g %-3s %-4s %s\n",
                        runs.front().run_name.function_name.c_str(), figure.what.c_str(),
                        figure.value, figure.budget, figure.unit.c_str(), holds ? "ok" : "OVER",
                        figure.note.c_str());
        }
        // Output to a pipe or file is buffered, and flushing shows each result as soon as it is
        // known.
        std::fflush(stdout);
    }

    void Finalize() override { std::printf("\n%d over budget\n", overBudget); }

private:
    int overBudget = 0;
};

} // namespace

// The body holds a copy of run, because the library calls it long after this function has
// returned.
void measure(const std::string& name, const std::function<Figures()>& run) {
    const auto body = [run](benchmark::State& state) {
        while (state.KeepRunning()) {
            latest = run();
        }
        for (const Figure& figure : latest) {
            // Counters also reach the library's file output. They are keyed by the figure's name,
            // so two figures of one benchmark need different names.
            state.counters[figure.what] = figure.value;
        }
    };
    // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDeleteLeaks): the library keeps what it is given.
    benchmark::RegisterBenchmark(name.c_str(), body)->Iterations(1);
}

// Takes a copy to sort. Of 7 samples it returns the fourth, and of an even number the upper of the
// middle two. An empty list makes at() throw.
double median(std::vector<double> samples) {
    std::ranges::sort(samples);
    return samples.at(samples.size() / 2);
}

// repeats must be at least 1, or median has nothing to choose from.
double medianMilliseconds(int repeats, const std::function<void()>& action) {
    std::vector<double> samples;
    for (int repeat = 0; repeat < repeats; ++repeat) {
        const Clock::time_point start = Clock::now();
        action();
        samples.push_back(millisecondsSince(start));
    }
    return median(samples);
}

// Walks through the words of the status file up to the label and reads the number after it, in
// units of 1024 bytes: 117188 becomes 120.0 million bytes. If the file cannot be opened or has no
// such label, the result is 0.
double residentMegabytes(const std::string& process) {
    std::ifstream status("/proc/" + process + "/status");
    for (std::string word; status >> word && word != "VmRSS:";) {
    }
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes * 1024 / 1e6;
}

} // namespace zup::bench

// The library takes its own options from the arguments first, and the benchmarks must be
// registered before they are run. The reporter given here replaces the library's console output.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    zup::bench::addScreenBenchmarks();
    zup::bench::addProgramBenchmarks();
    zup::bench::BudgetReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
}
