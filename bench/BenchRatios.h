// Runs the registered benchmarks and prints, after the table, each step's
// real time per iteration as a multiple of its floor measured in the same run.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            if (!run.error_occurred && run.run_type == Run::RT_Iteration)
                m_times[run.benchmark_name()] = run.real_accumulated_time / static_cast<double>(run.iterations);
        ConsoleReporter::ReportRuns(runs);
    }

    // Prints step / floor for every pair whose both runs were measured.
    void PrintRatios(const std::vector<std::pair<std::string, std::string>>& pairs) const
    {
        std::printf("\n%-40s %-36s %10s\n", "step", "floor", "ratio");
        for (const auto& [step, floor] : pairs) {
            const auto s = m_times.find(step);
            const auto f = m_times.find(floor);
            if (s == m_times.end() || f == m_times.end() || f->second <= 0)
                continue;
            std::printf("%-40s %-36s %10.2f\n", step.c_str(), floor.c_str(), s->second / f->second);
        }
    }

private:
    std::map<std::string, double> m_times;
};

inline int RunWithRatios(int argc, char** argv, const std::vector<std::pair<std::string, std::string>>& pairs)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios(pairs);
    benchmark::Shutdown();
    return 0;
}
