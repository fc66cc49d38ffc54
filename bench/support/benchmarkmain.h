#pragma once

// The benchmarks' common start: Google Benchmark run with the suite's
// defaults for fair comparisons (the two sides of each comparison
// alternated, and whatever else a benchmark asks for), each default only
// where the command line does not set that flag itself.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

inline void runBenchmarks(int argc, char **argv, std::initializer_list<const char *> defaults = {},
                          benchmark::BenchmarkReporter *reporter = nullptr)
{
    std::vector<std::string> flags{"--benchmark_enable_random_interleaving=true"};
    flags.insert(flags.end(), defaults.begin(), defaults.end());
    std::vector<char *> args(argv, argv + argc);
    for (std::string &flag : flags) {
        const std::string name = flag.substr(0, flag.find('='));
        const bool given = std::any_of(args.begin() + 1, args.end(),
                                       [&](const char *a) { return std::string(a).rfind(name, 0) == 0; });
        if (!given)
            args.push_back(flag.data());
    }
    int count = int(args.size());
    benchmark::Initialize(&count, args.data());
    benchmark::RunSpecifiedBenchmarks(reporter);
    benchmark::Shutdown();
}
