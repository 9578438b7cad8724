#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

namespace bench {

/// The times that one piece of work took, in milliseconds.
class Timings {
public:
    void Add(std::chrono::duration<double, std::milli> took) { samples.push_back(took.count()); }

    void Measure(const auto& work) {
        const auto start = std::chrono::steady_clock::now();
        work();
        Add(std::chrono::steady_clock::now() - start);
    }

    /// The time that this share of the samples stays within.
    double Percentile(double share) {
        if (samples.empty()) return 0;
        std::ranges::sort(samples);
        return samples[static_cast<size_t>(share * static_cast<double>(samples.size() - 1))];
    }

    double Median() { return Percentile(0.5); }
    double Longest() { return Percentile(1); }

private:
    std::vector<double> samples;
};

}  // namespace bench
