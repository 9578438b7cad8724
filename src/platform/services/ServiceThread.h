#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace platform {

/// The thread on which the local services answer. Jobs run one at a time, in the order they were posted.
class ServiceThread {
public:
    ServiceThread();
    /// Finishes the jobs that are waiting.
    ~ServiceThread();

    void Post(std::function<void()> job);
    /// Returns once every posted job has run.
    void Settle();

private:
    void Work();

    std::mutex mutex;
    std::condition_variable changed;
    std::deque<std::function<void()>> jobs;
    bool busy = false;
    bool stopping = false;
    std::thread thread;
};

}  // namespace platform
