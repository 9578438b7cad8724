#pragma once

#include <algorithm>
#include <cmath>
#include <ctime>
#include <vector>

namespace bench {

/// The clock of all measurements.
struct Clock {
    /// Counts the processor time of all threads in place of time on the wall: steady on a busy machine, but
    /// blind to what several cores do side by side.
    static inline bool countsProcessorTime = false;

    static double Milliseconds() { return countsProcessorTime ? Processor() : Wall(); }
    static double Wall() { return Read(CLOCK_MONOTONIC); }
    static double Processor() { return Read(CLOCK_PROCESS_CPUTIME_ID); }

private:
    static double Read(clockid_t clock) {
        timespec now{};
        clock_gettime(clock, &now);
        return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
    }
};

/// How many milliseconds the work takes.
double Measure(const auto& work) {
    const double start = Clock::Milliseconds();
    work();
    return Clock::Milliseconds() - start;
}

/// The times that one piece of work took, in milliseconds.
class Timings {
public:
    void Add(double took) { samples.push_back(took); }

    /// The time that this share of the samples stays within.
    double Percentile(double share) {
        if (samples.empty()) return 0;
        std::ranges::sort(samples);
        return samples[std::lround(share * static_cast<double>(samples.size() - 1))];
    }

    double Median() { return Percentile(0.5); }
    double Longest() { return Percentile(1); }

private:
    std::vector<double> samples;
};

}  // namespace bench
