/*
 * Runs a script as a chain of processes, one for each life of the game, so that a crash or a hang
 * cannot take the runner down. WatchLife forks a life and waits for its end, and RunScript starts
 * the next one as long as the exit status asks for it. The lives hand over through the shared
 * Progress and the common save folder.
 */
#include "Runner.h"

#include <fmt/format.h>
#include <poll.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>

#include <csignal>
#include <cstring>
#include <memory>

#include "Life.h"
#include "Progress.h"
#include "platform/FileDescriptor.h"
#include "platform/TemporaryFolder.h"

namespace play {
namespace {

// Has to be mapped before the first fork, so that parent and children see the same memory.
std::shared_ptr<Progress> MakeSharedProgress() {
    void* memory = mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) throw Failure("there is no memory to share with the game");
    return {std::construct_at(static_cast<Progress*>(memory)),
            [](Progress* progress) { munmap(progress, sizeof(Progress)); }};
}

/// Waits for the other end of the pipe to close, for as long as the heart beats.
bool EndsByItself(const platform::FileDescriptor& lifeline, const Progress& progress,
                  std::chrono::milliseconds patience) {
    pollfd watched{lifeline.Get(), POLLIN, 0};
    while (true) {
        const std::uint64_t beatsBefore = progress.heartbeat;
        if (poll(&watched, 1, static_cast<int>(patience.count())) > 0) return true;
        // A beat early in one wait is only missed in the next: with 120 s, a game that stops after
        // 1 s is given up at 240 s.
        if (progress.heartbeat == beatsBefore) return false;
    }
}

LifeEnd WatchLife(const Life& life, const Progress& progress, std::chrono::seconds patience) {
    std::array<int, 2> ends{};
    if (pipe(ends.data()) != 0) throw Failure("cannot make a pipe to the game");
    const platform::FileDescriptor lifeline(ends[0]);

    const pid_t game = fork();
    if (game == 0) {
        // Keeps the game from living on when the runner dies.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        life.Live();
    }
    // While the parent holds this end, the pipe cannot close, and the end of the game would go
    // unnoticed.
    close(ends[1]);
    if (game < 0) throw Failure("cannot start a process for the game");

    const bool hung = !EndsByItself(lifeline, progress, patience);
    if (hung) kill(game, SIGKILL);
    int status = 0;
    waitpid(game, &status, 0);

    // Comes before the signal check, which would report the runner's own SIGKILL as a crash.
    if (hung) throw Failure(fmt::format("the game hung for {} s", patience.count()));
    if (WIFSIGNALED(status)) throw Failure(fmt::format("the game crashed: {}", strsignal(WTERMSIG(status))));
    for (const LifeEnd end : {LifeEnd::ScriptPassed, LifeEnd::NextLife, LifeEnd::ScriptFailed}) {
        if (WEXITSTATUS(status) == static_cast<int>(end)) return end;
    }
    throw Failure(fmt::format("the game ended by itself with status {}", WEXITSTATUS(status)));
}

}  // namespace

bool RunScript(const Options& options) {
    // Reading and checking stay outside the try, so their failures reach the caller.
    const std::vector<Step> steps = ReadScript(options.script);
    CheckVocabulary(steps);

    const platform::TemporaryFolder saveFolder;
    const std::shared_ptr<Progress> progress = MakeSharedProgress();
    const Life life(steps, options, saveFolder.Path(), *progress);
    try {
        while (true) {
            const LifeEnd end = WatchLife(life, *progress, options.watchdog);
            if (end != LifeEnd::NextLife) return end == LifeEnd::ScriptPassed;
            ++progress->life;
        }
    } catch (const Failure& failure) {
        life.Report(failure.what());
        return false;
    }
}

}  // namespace play
