/*
 * Runs the command line tool: main turns the arguments into a list and exceptions into exit code
 * 1, and Run sets up the device and the content before it picks a command. Checks and previewers
 * are not named here but found through their registrations. Checking bakes first and collects what
 * the checks log as mistakes, while previewing turns the arguments into a request and hands it to
 * one previewer that knows the kinds of all its subjects. The sheet command only arranges finished
 * pictures.
 */
#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "content/Bakery.h"
#include "content/Mistakes.h"
#include "content/preview/ContactSheet.h"
#include "engine/assets/Content.h"
#include "engine/assets/DataFolder.h"
#include "engine/assets/Pipeline.h"
#include "engine/render/Bitmap.h"
#include "engine/scene/World.h"
#include "platform/SimulatedDevice.h"

using namespace engine;

namespace {

using Arguments = std::span<const std::string>;

// Answers with 2, so that a script can tell a wrong call from failed work, which gives 1.
int PrintUsage() {
    fmt::print(stderr,
               "usage: pibbo-content bake\n"
               "       pibbo-content check [FOLDER]\n"
               "       pibbo-content preview [KIND:]ADDRESS... OUT.png [--OPTION VALUE]...\n"
               "       pibbo-content sheet PICTURE.png... OUT.png [--width 270] [--columns N]\n"
               "An address may also be a folder or a collection.\n");
    for (const Previewer& previewer : Registered<Previewer>::All()) {
        fmt::print(stderr, "\n{}:\n{}\n", fmt::join(previewer.kinds, ", "), previewer.help);
    }
    return 2;
}

void RunCheck(const ContentCheck& check, const std::string& address, Mistakes& mistakes) {
    // While a check runs, each line it logs at Error or above becomes a mistake under its kind and
    // address. Lesser lines are dropped.
    Log::SetSink([&](LogLevel level, std::string_view line) {
        if (level >= LogLevel::Error) mistakes.Report(check.kind, address, line);
    });
    mistakes.Try(check.kind, address, [&] {
        // Each run has a World of its own, which ends before the next check begins.
        const World world;
        check.run(address);
    });
    // The sink refers to this call's parameters, so it has to be gone before they are.
    Log::SetSink(nullptr);
}

int Check(std::string_view folder) {
    Mistakes mistakes;
    int checked = 0;
    for (const ContentCheck& check : Registered<ContentCheck>::All()) {
        std::vector<std::string> addresses;
        // A check with a kind runs for each address of that kind in the folder. One without a kind
        // looks at the content as a whole, so it is left out when a folder is asked for.
        if (!check.kind.empty()) {
            addresses = Content::Current().Addresses(check.kind, folder);
        } else if (folder.empty()) {
            // The one empty address makes the loop below run once and counts as one check.
            addresses = {""};
        }
        for (const std::string& address : addresses) RunCheck(check, address, mistakes);
        checked += static_cast<int>(addresses.size());
    }
    fmt::print("{} checks, {} mistakes.\n", checked, mistakes.Count());
    return mistakes.Count() == 0 ? 0 : 1;
}

/// The kinds that can be drawn. Where a name is shared, a template is what shows the most.
std::vector<std::string> PreviewableKinds() {
    // The order matters: SubjectsNamed takes the first kind that fits, so these three go before
    // the previewers' own.
    std::vector<std::string> kinds{"scene", "template", "model"};
    for (const Previewer& previewer : Registered<Previewer>::All()) {
        for (const std::string_view kind : previewer.kinds) {
            if (std::ranges::find(kinds, kind) == kinds.end()) kinds.emplace_back(kind);
        }
    }
    return kinds;
}

std::vector<PreviewSubject> SubjectsNamed(const std::string& name) {
    const size_t colon = name.find(':');
    // For "model:a/b" the colon is at 5 and the address starts at 6. Without a colon, npos + 1
    // wraps round to 0 and the whole name is the address.
    const std::string address = name.substr(colon + 1);
    const auto kinds = colon == std::string::npos ? PreviewableKinds() : std::vector{name.substr(0, colon)};
    const Content& content = Content::Current();
    for (const std::string& kind : kinds) {
        // An exact address wins over a folder of the same name, whatever their kinds.
        if (content.Has(kind, address)) return {{kind, address}};
    }
    for (const std::string& kind : kinds) {
        std::vector<PreviewSubject> subjects;
        for (const std::string& inside : content.Addresses(kind, address)) subjects.push_back({kind, inside});
        // The first kind with something inside is taken alone, so a folder of templates and models
        // gives its templates. Write KIND: in front to get the others.
        if (!subjects.empty()) return subjects;
    }
    throw ContentError(fmt::format("There is nothing to preview at \"{}\".", name));
}

PreviewRequest ReadPreviewRequest(Arguments arguments) {
    PreviewRequest request;
    for (size_t index = 0; index < arguments.size(); ++index) {
        const std::string& argument = arguments[index];
        if (argument.starts_with("--")) {
            const size_t equals = argument.find('=');
            // In "--view=side" the equals sign is at 6, so the name is the 4 letters from 2, and
            // the value starts at 7. Without the sign the length is huge, and substr stops at the
            // end of the argument.
            std::string& value = request.options[argument.substr(2, equals - 2)];
            if (equals != std::string::npos) {
                value = argument.substr(equals + 1);
            } else if (index + 1 < arguments.size() && !arguments[index + 1].starts_with("--")) {
                // The next argument is taken as the value, and skipped by the loop, unless it
                // starts with two dashes. A value such as -30:20 therefore works, but a bare
                // switch must not stand right before an address.
                value = arguments[++index];
            }
        } else if (argument.ends_with(".png")) {
            request.outputPath = argument;
        } else {
            std::ranges::copy(SubjectsNamed(argument), std::back_inserter(request.subjects));
        }
    }
    return request;
}

int Preview(Arguments arguments) {
    const PreviewRequest request = ReadPreviewRequest(arguments);
    if (request.subjects.empty() || request.outputPath.empty()) return PrintUsage();
    // Unlike a check, a preview does not bake everything beforehand, so Refresh is hooked in for
    // the baked content it reads.
    Content::Current().beforeBakedRead = &Refresh;
    for (const Previewer& previewer : Registered<Previewer>::All()) {
        const auto isKnown = [&previewer](const PreviewSubject& subject) {
            return std::ranges::find(previewer.kinds, subject.kind) != previewer.kinds.end();
        };
        // One previewer has to know the kinds of all the subjects, so those of two previewers
        // cannot be mixed in a request.
        if (!std::ranges::all_of(request.subjects, isKnown)) continue;
        previewer.draw(request);
        return 0;
    }
    throw ContentError("These kinds of content cannot share a picture.");
}

/// Pictures that exist already, such as a play script's shots, on one sheet: each halved until it is no
/// wider than `--width`, and labelled with its folder and name.
int Sheet(Arguments arguments) {
    int widest = 270;
    int columns = 0;
    std::vector<std::filesystem::path> pictures;
    for (size_t index = 0; index < arguments.size(); ++index) {
        const std::string& argument = arguments[index];
        // An option at the very end has no value and is taken for a picture. As it does not end in
        // .png, the usage is then printed.
        const bool hasValue = index + 1 < arguments.size();
        if (argument == "--width" && hasValue) {
            widest = std::stoi(arguments[++index]);
        } else if (argument == "--columns" && hasValue) {
            columns = std::stoi(arguments[++index]);
        } else {
            pictures.emplace_back(argument);
        }
    }
    // The last path is the output, so the least that makes sense is one picture and one output.
    if (pictures.size() < 2 || pictures.back().extension() != ".png") return PrintUsage();
    const std::filesystem::path output = pictures.back();
    pictures.pop_back();

    ContactSheet sheet;
    for (const std::filesystem::path& path : pictures) {
        // At 270, a picture 1000 wide goes to 500 and then 250, while one that is exactly 270 wide
        // stays. The test for more than 1 pixel ends the loop even if the width asked for is 0 or
        // less.
        Bitmap picture = Bitmap::LoadPng(path);
        while (picture.width > widest && picture.width > 1) picture = picture.Halved();
        // The picture shots/level/03.png gets the label 03, with level on the line below.
        sheet.Add(std::move(picture),
                  fmt::format("{}\n{}", path.stem().string(), path.parent_path().filename().string()));
    }
    sheet.Compose(columns).SavePng(output);
    fmt::print("{} pictures on {}\n", pictures.size(), output.string());
    return 0;
}

int Run(Arguments arguments) {
    if (arguments.empty()) return PrintUsage();
    const platform::SimulatedDevice device;
    // The commands reach the content through Content::Current(), so it is made before any of them
    // runs and lives until they return.
    const Content content(FindDataFolder());
    if (arguments[0] == "bake") return BakeAll() ? 0 : 1;
    // If baking fails, no check runs and the answer is 1.
    if (arguments[0] == "check") return BakeAll() ? Check(arguments.size() > 1 ? arguments[1] : "") : 1;
    if (arguments[0] == "preview") return Preview(arguments.subspan(1));
    if (arguments[0] == "sheet") return Sheet(arguments.subspan(1));
    return PrintUsage();
}

}  // namespace

int main(int count, char** values) {
    try {
        // The list lives until Run has returned, so the spans that the commands cut from it stay
        // valid.
        return Run(std::vector<std::string>(values + 1, values + count));
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
