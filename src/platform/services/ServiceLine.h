#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace platform {

class ServiceThread;

/// The line between the game and one local service. It carries the service's answers, never sooner than the
/// next frame, and lets a play script spoil them and read what the service was asked. Any thread may use it.
class ServiceLine {
public:
    enum class Manner { Prompt, Late, Failing, Silent };

    struct Request {
        std::string name;
        std::map<std::string, std::string> fields;
    };

    /// Without a thread, answers arrive on the main thread.
    explicit ServiceLine(ServiceThread* answeringThread = nullptr) : thread(answeringThread) {}

    void SetManner(Manner newManner, float secondsLate = 0);

    /// Answers a request in the present manner, which may be never.
    void Answer(std::function<void(bool succeeded)> answer);
    /// Delivers whatever the manner.
    void Tell(std::function<void()> notice);

    /// The recorder hears each request, one at a time, on the thread that made it.
    void SetRecorder(std::function<void(const Request&)> newRecorder);
    void Record(const Request& request) const;

    /// Sends off what has fallen due. Main thread only.
    void Update(float seconds);

private:
    struct Letter {
        float secondsLeft;
        std::function<void()> deliver;
    };

    ServiceThread* const thread;
    mutable std::mutex mutex;
    Manner manner = Manner::Prompt;
    float lateness = 0;
    std::vector<Letter> letters;
    std::function<void(const Request&)> recorder;
};

}  // namespace platform
