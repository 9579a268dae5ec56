#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace zup::bench {

/// A measured value and the most that it may be.
struct Figure {
    std::string what;
    double value;
    double budget;
    std::string unit;
    std::string note{};
};

using Figures = std::vector<Figure>;

/// Registers a benchmark that runs once. Each of its figures is printed beside its budget.
void measure(const std::string& name, const std::function<Figures()>& run);

void addScreenBenchmarks();
void addProgramBenchmarks();

using Clock = std::chrono::steady_clock;

inline double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double median(std::vector<double> samples);
double medianMilliseconds(int repeats, const std::function<void()>& action);

/// How often operator new has been called.
long long allocationCount();

double residentMegabytes(const std::string& process = "self");

} // namespace zup::bench
