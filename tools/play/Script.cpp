/*
 * Turns a script file into the flat list of steps that a run carries out. ReadScript starts a
 * ScriptReader, which splits each line into words, puts in the values from the including line, and
 * then adds the step or acts on include, repeat and end. An include runs another reader on the
 * same list, so steps land in the order in which they are to run. Messages name the faulty line
 * and, through the trail, the lines that included it.
 */
#include "Script.h"

#include <fmt/format.h>

#include <fstream>
#include <span>

#include "Arguments.h"

namespace play {
namespace {

constexpr int deepestInclude = 16;
constexpr int mostRepeats = 10'000;

/// The line that asks for a file. Its further words stand for $1, $2 and so on in that file.
struct Inclusion {
    std::vector<Word> values;
    std::string trail;
    int depth = 0;
};

bool IsBlank(char letter) {
    return letter == ' ' || letter == '\t' || letter == '\r';
}

// Moves rest past the closing quote. A backslash keeps the next letter as it is, so \" adds a
// quote without ending the text, except that \n becomes a line break.
void TakeQuoted(std::string_view& rest, char quote, std::string& text) {
    while (!rest.empty()) {
        char letter = rest.front();
        rest.remove_prefix(1);
        if (letter == quote) return;
        if (letter == '\\' && !rest.empty()) {
            letter = rest.front() == 'n' ? '\n' : rest.front();
            rest.remove_prefix(1);
        }
        text += letter;
    }
    throw Failure("a quotation is not closed");
}

// A quote does not end a word: a"b c"d is the one word ab cd, and "" is an empty word. A # starts
// a comment only between words; in a#b it is a letter.
std::vector<Word> Split(std::string_view rest) {
    std::vector<Word> words;
    bool inWord = false;
    while (!rest.empty() && (inWord || rest.front() != '#')) {
        const char letter = rest.front();
        rest.remove_prefix(1);
        if (!inWord && !IsBlank(letter)) words.emplace_back();
        inWord = !IsBlank(letter);
        if (letter == '"' || letter == '\'') {
            words.back().quoted = true;
            TakeQuoted(rest, letter, words.back().text);
        } else if (inWord) {
            words.back().text += letter;
        }
    }
    return words;
}

void Substitute(std::string& text, const std::vector<Word>& values) {
    for (std::size_t index = 0; index < values.size(); ++index) {
        const std::string name = fmt::format("${}", index + 1);
        for (std::size_t at = text.find(name); at != std::string::npos; at = text.find(name, at)) {
            text.replace(at, name.size(), values[index].text);
            // Steps over the value just put in, since a value that holds the name itself would
            // otherwise be replaced without end.
            at += values[index].text.size();
        }
    }
}

class ScriptReader {
public:
    ScriptReader(std::filesystem::path scriptPath, Inclusion askedBy, std::vector<Step>& output)
        : path(std::move(scriptPath)), inclusion(std::move(askedBy)), steps(output) {}

    void Read() {
        std::ifstream file(path);
        // On some systems a directory opens like a file, and would then pass for an empty script.
        if (!file || std::filesystem::is_directory(path)) {
            throw Failure(fmt::format("{}: cannot be read{}", path.string(), inclusion.trail));
        }
        int number = 0;
        for (std::string text; std::getline(file, text);) {
            const Step step = Parse(text, ++number);
            if (!step.words.empty()) Add(step);
        }
        if (!repeats.empty()) Fail(repeats.back().step, "this repeat has no end");
    }

private:
    struct Repeat {
        Step step;
        int count;
        std::size_t firstStep;
    };

    [[noreturn]] static void Fail(const Step& step, std::string_view reason) {
        throw Failure(fmt::format("{}\n  {}", step.Describe(), reason));
    }

    Step Parse(const std::string& text, int number) const {
        Step step{{}, text, fmt::format("{}:{}", path.string(), number), inclusion.trail};
        step.text.erase(0, text.find_first_not_of(" \t"));
        try {
            step.words = Split(text);
        } catch (const Failure& failure) {
            Fail(step, failure.what());
        }
        // Done after splitting, so a value with blanks in it stays one word. The step's text keeps
        // the line as written, for messages.
        for (Word& word : step.words) Substitute(word.text, inclusion.values);
        return step;
    }

    void Add(const Step& step) {
        const std::string& command = step.words.front().text;
        if (command == "include") {
            Include(step);
        } else if (command == "repeat") {
            BeginRepeat(step);
        } else if (command == "end") {
            EndRepeat(step);
        } else {
            steps.push_back(step);
        }
    }

    void Include(const Step& step) {
        if (step.words.size() < 2) Fail(step, "a file name is missing");
        // The outermost script has depth 0, so includes nest up to 16 deep, and a file that
        // includes itself ends here.
        if (inclusion.depth >= deepestInclude) Fail(step, "the includes go round in a circle");
        // The first two words are the command and the file name, so the third becomes $1.
        Inclusion inner{{step.words.begin() + 2, step.words.end()},
                        fmt::format("\n  included from {}{}", step.location, inclusion.trail),
                        inclusion.depth + 1};
        ScriptReader((path.parent_path() / step.words[1].text).lexically_normal(), std::move(inner), steps)
            .Read();
    }

    void BeginRepeat(const Step& step) {
        const auto count = step.words.size() == 2 ? ParseNumber(step.words[1].text) : std::nullopt;
        if (!count || *count < 1 || *count > mostRepeats) {
            Fail(step, fmt::format("write repeat COUNT, from 1 to {}, on a line of its own", mostRepeats));
        }
        // Remembers where the body begins in the list, for EndRepeat to copy from. Each reader has
        // its own repeats, so an end must be in the same file as its repeat.
        repeats.push_back({step, static_cast<int>(*count), steps.size()});
    }

    void EndRepeat(const Step& step) {
        if (repeats.empty()) Fail(step, "there is no repeat to end");
        const auto written = std::span(steps).subspan(repeats.back().firstStep);
        // A copy, because inserting into the list may move its elements and leave the span
        // dangling.
        const std::vector<Step> body(written.begin(), written.end());
        // The body is in the list once already, so a count of 3 adds two copies. Inner repeats are
        // unrolled first: 3 inside 2 gives six.
        for (int round = 1; round < repeats.back().count; ++round) {
            steps.insert(steps.end(), body.begin(), body.end());
        }
        repeats.pop_back();
    }

    std::filesystem::path path;
    Inclusion inclusion;
    std::vector<Step>& steps;
    std::vector<Repeat> repeats;
};

}  // namespace

std::string Step::Describe() const {
    return fmt::format("{}: {}{}", location, text, includedFrom);
}

std::vector<Step> ReadScript(const std::filesystem::path& path) {
    std::vector<Step> steps;
    ScriptReader(path, {}, steps).Read();
    return steps;
}

}  // namespace play
