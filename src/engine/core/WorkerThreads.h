#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

/// A few threads for work that the main thread will want soon, such as rasterising pictures. Jobs begin in
/// the order in which they were given. Keeping the threads, rather than starting one for each job, also
/// keeps the memory that they have freed ready for the next jobs.
class WorkerThreads {
public:
    /// The engine's own, started when first asked for, and in a forked process again. Main thread only.
    static WorkerThreads& Shared();

    explicit WorkerThreads(int count);
    /// Lets the jobs that have begun end. Those still waiting are dropped, and their futures say so.
    ~WorkerThreads();
    WorkerThreads(const WorkerThreads&) = delete;
    WorkerThreads& operator=(const WorkerThreads&) = delete;

    /// What the job returns, or throws.
    template <class Job>
    auto Run(Job job) -> std::future<decltype(job())> {
        auto task = std::make_shared<std::packaged_task<decltype(job())()>>(std::move(job));
        auto result = task->get_future();
        Post([task] { (*task)(); });
        return result;
    }

private:
    void Post(std::function<void()> job);
    void Work(const std::stop_token& stop);

    std::mutex mutex;
    std::condition_variable_any changed;
    std::deque<std::function<void()>> jobs;
    std::vector<std::jthread> threads;
};

}  // namespace engine
