/*
 * Reads the command line, runs the named script and turns the outcome into an exit code: 0 when it
 * succeeds or help is asked for, 1 when it fails or anything throws.
 */
#include <fmt/format.h>

#include <cstdio>

#include "Runner.h"
#include "Vocabulary.h"
#include "platform/Desktop.h"

namespace {

constexpr const char* usage = "pibbo-play SCRIPT [--out FOLDER] [--verbose] [--watchdog SECONDS]";

play::Options ReadOptions(play::Arguments& arguments) {
    play::Options options;
    while (!arguments.IsEmpty()) {
        if (arguments.Accept("--out")) {
            options.shotFolder = arguments.Text();
        } else if (arguments.Accept("--verbose")) {
            options.verbose = true;
        } else if (arguments.Accept("--watchdog")) {
            // At least one second, so 0 or a negative number becomes 1.
            options.watchdog = std::chrono::seconds(std::max(1, arguments.Integer()));
        } else if (options.script.empty()) {
            options.script = arguments.Text();
        } else {
            // A second script name ends up here. Nothing is consumed in this branch, so the loop
            // relies on ExpectEnd to throw.
            arguments.ExpectEnd();
        }
    }
    if (options.script.empty()) arguments.Fail("no script is named");
    if (options.shotFolder.empty()) {
        // A script "runs/feed.txt" gets the folder "shots/feed" beside the program.
        options.shotFolder = platform::ProgramFolder() / "shots" / options.script.stem();
    }
    return options;
}

}  // namespace

int main(int argc, char** argv) {
    // A life that is killed or crashes must not take unprinted lines with it.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    try {
        std::vector<play::Word> words;
        // Skips the program's own name.
        for (const char* word : std::span(argv, argc).subspan(1)) words.push_back({word});
        play::Arguments arguments(words, usage);
        if (arguments.Accept("--help")) {
            fmt::print("{}\n{}", usage, play::DescribeVocabulary());
            return 0;
        }
        return play::RunScript(ReadOptions(arguments)) ? 0 : 1;
    } catch (const std::exception& error) {
        std::fputs(fmt::format("FAILED {}\n", error.what()).c_str(), stderr);
        return 1;
    }
}
