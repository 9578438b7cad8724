/*
 * Runs posted jobs on one worker thread, first in, first out. A single condition variable wakes
 * both the worker and those waiting in Settle, hence notify_all. A job must not call Settle, which
 * would wait for that very job.
 */
#include "platform/services/ServiceThread.h"

#include <utility>

namespace platform {

ServiceThread::ServiceThread() : thread([this] { Work(); }) {}

ServiceThread::~ServiceThread() {
    {
        const std::lock_guard lock(mutex);
        stopping = true;
    }
    changed.notify_all();
    thread.join();
}

void ServiceThread::Post(std::function<void()> job) {
    {
        const std::lock_guard lock(mutex);
        jobs.push_back(std::move(job));
    }
    changed.notify_all();
}

void ServiceThread::Settle() {
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return jobs.empty() && !busy; });
}

void ServiceThread::Work() {
    std::unique_lock lock(mutex);
    while (true) {
        changed.wait(lock, [this] { return stopping || !jobs.empty(); });
        // Checked instead of stopping, so that jobs still queued at destruction are run first.
        if (jobs.empty()) return;

        std::function<void()> job = std::move(jobs.front());
        jobs.pop_front();
        busy = true;
        lock.unlock();
        job();
        // Destroys what the job captured before Settle can return.
        job = nullptr;
        lock.lock();
        busy = false;
        changed.notify_all();
    }
}

}  // namespace platform
