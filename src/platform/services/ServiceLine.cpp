/*
 * Queues callbacks as letters with a countdown, which Update runs down and then delivers, on the
 * service thread if there is one and otherwise on the caller's. Answer settles success and
 * lateness when it is called, so a later SetManner does not touch letters already queued.
 */
#include "platform/services/ServiceLine.h"

#include "platform/services/ServiceThread.h"

#include <utility>

namespace platform {

void ServiceLine::SetManner(Manner newManner, float secondsLate) {
    const std::lock_guard lock(mutex);
    manner = newManner;
    lateness = newManner == Manner::Late ? secondsLate : 0;
}

void ServiceLine::Answer(std::function<void(bool)> answer) {
    const std::lock_guard lock(mutex);
    if (manner == Manner::Silent) return;
    const bool succeeded = manner != Manner::Failing;
    letters.push_back({lateness, [answer = std::move(answer), succeeded] { answer(succeeded); }});
}

void ServiceLine::Tell(std::function<void()> notice) {
    const std::lock_guard lock(mutex);
    letters.push_back({0, std::move(notice)});
}

void ServiceLine::SetRecorder(std::function<void(const Request&)> newRecorder) {
    const std::lock_guard lock(mutex);
    recorder = std::move(newRecorder);
}

void ServiceLine::Record(const Request& request) const {
    const std::lock_guard lock(mutex);
    // The recorder runs under the lock, so it must not call back into this line.
    if (recorder) recorder(request);
}

void ServiceLine::Update(float seconds) {
    std::vector<std::function<void()>> due;
    {
        const std::lock_guard lock(mutex);
        for (Letter& letter : letters) {
            letter.secondsLeft -= seconds;
            if (letter.secondsLeft <= 0) due.push_back(std::move(letter.deliver));
        }
        // A prompt letter starts at 0, so even Update(0) sends it, while one with 2 seconds left
        // stays.
        std::erase_if(letters, [](const Letter& letter) { return letter.secondsLeft <= 0; });
    }
    // Delivery happens outside the lock, because an answer may make a new request on this line.
    // Its letter waits for the next Update.
    for (std::function<void()>& deliver : due) {
        if (thread)
            thread->Post(std::move(deliver));
        else
            deliver();
    }
}

}  // namespace platform
