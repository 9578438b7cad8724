/*
 * Checks that a job's result or exception comes out of its future, and that ending the workers
 * drops the queued jobs while another is still running.
 */
#include "engine/core/WorkerThreads.h"

#include <gtest/gtest.h>

#include <latch>
#include <optional>
#include <stdexcept>

using namespace engine;

namespace {

TEST(WorkerThreadsTest, GivesWhatEachJobReturnsOrThrows) {
    WorkerThreads workers(2);
    std::vector<std::future<int>> squares;
    for (int number = 0; number < 20; ++number)
        squares.push_back(workers.Run([number] { return number * number; }));
    std::future<int> failure = workers.Run([]() -> int { throw std::runtime_error("no"); });

    for (int number = 0; number < 20; ++number) EXPECT_EQ(squares[number].get(), number * number);
    EXPECT_THROW(failure.get(), std::runtime_error);
}

TEST(WorkerThreadsTest, EndingDropsTheJobsThatHaveNotBegun) {
    std::latch begun(1);
    std::latch release(1);
    std::future<int> running;
    std::future<int> waiting;
    {
        // The running job ends only once the waiting one has been dropped.
        std::optional<std::jthread> releaser;
        // Declared after releaser and so destroyed before it. Joining the running job before
        // dropping the waiting one would hang here, as the drop is what releases that job.
        WorkerThreads workers(1);
        running = workers.Run([&] {
            begun.count_down();
            release.wait();
            return 1;
        });
        waiting = workers.Run([] { return 2; });
        // The single thread is now busy, so the second job cannot begin.
        begun.wait();
        releaser.emplace([&] {
            waiting.wait();
            release.count_down();
        });
    }
    EXPECT_EQ(running.get(), 1);
    // A dropped job leaves a broken promise, which get() throws as a future_error.
    EXPECT_THROW(waiting.get(), std::future_error);
}

}  // namespace
