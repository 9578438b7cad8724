#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace play {

/// Ends the run: the script is mistaken, or the game did not do what the script expects.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Word {
    std::string text;
    bool quoted = false;
};

/// One line of a script. Its first word is the command.
struct Step {
    /// The line with its file and number, and those of the lines that included it.
    std::string Describe() const;

    std::vector<Word> words;
    std::string text;
    std::string location;
    std::string includedFrom;
};

/// Reads a script with its includes and repeats unrolled. Throws a Failure that names the faulty line.
std::vector<Step> ReadScript(const std::filesystem::path& path);

}  // namespace play
