#include "engine/core/WorkerThreads.h"

#include <unistd.h>

namespace engine {

namespace {

// The renderer draws on threads of its own as well.
constexpr int sharedThreads = 3;

}  // namespace

WorkerThreads& WorkerThreads::Shared() {
    static std::unique_ptr<WorkerThreads> shared;
    static pid_t owner = 0;
    if (!shared || owner != getpid()) {
        // A forked process has none of its parent's threads, so their set is left unended and unused.
        (void)shared.release();
        shared = std::make_unique<WorkerThreads>(sharedThreads);
        owner = getpid();
    }
    return *shared;
}

WorkerThreads::WorkerThreads(int count) {
    for (int index = 0; index < count; ++index) {
        threads.emplace_back([this](const std::stop_token& stop) { Work(stop); });
    }
}

WorkerThreads::~WorkerThreads() {
    {
        const std::scoped_lock lock(mutex);
        jobs.clear();
    }
    for (std::jthread& thread : threads) thread.request_stop();
    threads.clear();
}

void WorkerThreads::Post(std::function<void()> job) {
    {
        const std::scoped_lock lock(mutex);
        jobs.push_back(std::move(job));
    }
    changed.notify_one();
}

void WorkerThreads::Work(const std::stop_token& stop) {
    while (true) {
        std::function<void()> job;
        {
            std::unique_lock lock(mutex);
            if (!changed.wait(lock, stop, [this] { return !jobs.empty(); })) return;
            job = std::move(jobs.front());
            jobs.pop_front();
        }
        job();
    }
}

}  // namespace engine
