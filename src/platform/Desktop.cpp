/*
 * Starts helper programs without a shell and finds the game's own folder through Linux's /proc.
 */
#include "platform/Desktop.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

namespace platform {

bool StartProgram(std::vector<std::string> arguments) {
    std::vector<char*> pointers;
    pointers.reserve(arguments.size() + 1);
    // These pointers reach into the strings of `arguments`, which must not change before the
    // spawn. The first one names the program, so the list may not be empty.
    for (std::string& argument : arguments) pointers.push_back(argument.data());
    pointers.push_back(nullptr);

    pid_t child = 0;
    if (posix_spawnp(&child, pointers.front(), nullptr, nullptr, pointers.data(), environ) != 0) return false;
    // Waiting for the child keeps it from staying behind as a zombie.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return true;
}

bool ShowDesktopNotice(const std::string& title, const std::string& text) {
    return StartProgram({"notify-send", "--app-name=Pibbohaven", "--", title, text});
}

std::filesystem::path ProgramFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

}  // namespace platform
