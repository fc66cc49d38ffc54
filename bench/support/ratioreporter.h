#pragma once

// The console report followed by a table per comparison: min and median of
// the repetitions for our side and for the reference, wall (real) time and
// CPU time in separate columns, the ratios ours : reference of each, and the
// machine's load average when the run ended. Benchmarks register the "min"
// statistic with addMinimum(); the median comes with the repetitions.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

inline void addMinimum(benchmark::internal::Benchmark *b)
{
    b->ComputeStatistics("min", [](const std::vector<double> &v) { return *std::min_element(v.begin(), v.end()); });
}

class RatioReporter : public benchmark::ConsoleReporter
{
public:
    // One line of the table per argument of `ours`; the reference is looked up
    // with the same argument, or without one where it has none.
    struct Comparison
    {
        std::string label, ours, reference;
    };

    explicit RatioReporter(std::vector<Comparison> comparisons) : m_comparisons(std::move(comparisons)) {}

    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            if (run.run_type != Run::RT_Aggregate || run.error_occurred)
                continue;
            Times &t = m_times[run.run_name.function_name][run.run_name.args];
            if (run.aggregate_name == "median") {
                t.median = run.GetAdjustedRealTime();
                t.medianCpu = run.GetAdjustedCPUTime();
                t.unit = benchmark::GetTimeUnitString(run.time_unit);
            } else if (run.aggregate_name == "min") {
                t.min = run.GetAdjustedRealTime();
                t.minCpu = run.GetAdjustedCPUTime();
            }
        }
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        double load[3] = {0, 0, 0};
        if (getloadavg(load, 3) == 3)
            std::printf("\nload average at the end: %.2f %.2f %.2f\n", load[0], load[1], load[2]);
        for (const Comparison &c : m_comparisons) {
            const auto ours = m_times.find(c.ours);
            const auto reference = m_times.find(c.reference);
            if (ours == m_times.end() || reference == m_times.end())
                continue;
            std::printf("\n%s: %s against %s\n", c.label.c_str(), c.ours.c_str(), c.reference.c_str());
            std::printf("  %-10s %-6s %21s %21s %21s %21s %15s %15s\n", "arg", "unit", "ours wall min/med",
                        "ours CPU min/med", "ref wall min/med", "ref CPU min/med", "wall ratio", "CPU ratio");
            for (const auto &[arg, o] : ours->second) {
                auto r = reference->second.find(arg);
                if (r == reference->second.end())
                    r = reference->second.find(std::string());
                if (r == reference->second.end() || r->second.median <= 0)
                    continue;
                const Times &f = r->second;
                std::printf("  %-10s %-6s %10.3f/%10.3f %10.3f/%10.3f %10.3f/%10.3f %10.3f/%10.3f %7.2f/%7.2f "
                            "%7.2f/%7.2f\n",
                            arg.empty() ? "-" : arg.c_str(), o.unit.c_str(), o.min, o.median, o.minCpu, o.medianCpu,
                            f.min, f.median, f.minCpu, f.medianCpu, ratio(o.min, f.min), ratio(o.median, f.median),
                            ratio(o.minCpu, f.minCpu), ratio(o.medianCpu, f.medianCpu));
            }
        }
    }

private:
    struct Times
    {
        double min = 0, median = 0, minCpu = 0, medianCpu = 0;
        std::string unit;
    };

    static double ratio(double a, double b) { return b > 0 ? a / b : 0.0; }

    std::vector<Comparison> m_comparisons;
    std::map<std::string, std::map<std::string, Times>> m_times;
};
