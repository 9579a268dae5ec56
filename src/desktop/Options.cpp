/*
 * Builds the command line parser for either program, fills an Options from the arguments and
 * passes it to the given function. The parser's callbacks write straight into that Options, so it
 * has to stay in place until parsing is done. Standard exceptions from parsing and from the run
 * itself end in the same handler, which logs them and returns a failure code.
 */
#include "desktop/Options.h"

#include "engine/Log.h"

#include <CLI/CLI.hpp>

#include <regex>

namespace zup::desktop {
namespace {

using engine::DeviceLanguage;

constexpr int largestSide = 8192;

constexpr const char* controls = R"(Controls:
  Left mouse button, or a finger   touch
  Escape                           back: over a game's menu it asks whether to quit
  Hold Shift                       a second finger, in the middle of the left half (doppel2)
  A and D                          slide that finger left and right)";

engine::PixelSize parseSize(const std::string& text) {
    std::smatch match;
    // At most four digits without a leading zero, so neither stoi() nor the products below can
    // overflow, and no side is zero.
    if (std::regex_match(text, match, std::regex("([1-9][0-9]{0,3})x([1-9][0-9]{0,3})"))) {
        const engine::PixelSize size{std::stoi(match[1]), std::stoi(match[2])};
        // The ratios are multiplied out to stay in whole numbers: height to width must be at least
        // 4:3 and at most 21:9. For 720x1280 that is 3840 against 2880, and 11520 against 15120,
        // so it passes.
        if (size.height * 3 >= size.width * 4 && size.height * 9 <= size.width * 21 &&
            size.height <= largestSide) {
            return size;
        }
    }
    throw CLI::ValidationError("--size", text + " is not a WxH from 3:4 to 9:21, such as 720x1280");
}

template <typename Value, typename Target>
void addChoice(CLI::App& app, const std::string& option, const std::string& meaning, Target& target,
               const std::vector<std::pair<std::string, Value>>& choices) {
    std::string names;
    for (const auto& choice : choices) {
        names += (names.empty() ? "" : ", ") + choice.first;
    }
    // Runs during parsing, after this function has returned, so it keeps its own copies of the
    // choices and texts. Only the target is held by reference, and must still exist then.
    const auto choose = [=, &target](const std::string& given) {
        // The name has to match exactly, capitals included.
        const auto found = std::ranges::find(choices, given, &std::pair<std::string, Value>::first);
        if (found == choices.end()) {
            throw CLI::ValidationError(option, given + " is not one of " + names);
        }
        target = found->second;
    };
    app.add_option_function<std::string>(option, choose, meaning + ": " + names)->type_name("NAME");
}

void describe(CLI::App& app, Program program, Options& options) {
    std::vector<std::pair<std::string, StateId>> screens;
    screens.reserve(screenNames.size());
    for (const auto& [name, id] : screenNames) {
        screens.emplace_back(name, id);
    }
    app.set_version_flag("--version", app.get_name() + " " ZUP_VERSION);
    addChoice(app, "--screen", "First screen", options.screen, screens);
    app.add_option_function<std::string>(
           "--size", [&](const std::string& text) { options.size = parseSize(text); },
           "Screen size in pixels, from 3:4 to 9:21")
        ->type_name("WxH");
    // The value type is spelled out because it can't be deduced from a braced list.
    addChoice<DeviceLanguage>(app, "--lang", "Device language", options.language,
                              {{"ko", DeviceLanguage::Korean},
                               {"ja", DeviceLanguage::Japanese},
                               {"en", DeviceLanguage::Other}});
    app.add_option("--data-dir", options.dataDir, "Where the save file lies")->type_name("DIR");
    app.add_option("--assets", options.assets, "The asset root")->type_name("DIR");
    // The seed exists only for the driver; the game rejects --srand as an unknown option.
    if (program == Program::Driver) {
        app.add_option("--srand", options.seed, "Calls srand(N) before launch")->type_name("N");
    } else {
        app.footer(controls);
    }
}

} // namespace

int runProgram(Program program, int argc, char** argv, int (*run)(const Options&)) {
    engine::setProgramName(program == Program::Game ? "zup" : "zup-drive");
    try {
        CLI::App app =
            program == Program::Game
                ? CLI::App("Ten one-thumb arcade games.", "zup")
                : CLI::App("Runs Zup without a window, one command a line.", "zup-drive");
        Options options;
        describe(app, program, options);
        try {
            app.parse(argc, argv);
        } catch (const CLI::Success& helpOrVersion) {
            // CLI11 reports help and version by throwing. They are caught here, before the outer
            // handler could log them as errors, and exit() prints the text and returns the code
            // for success.
            return app.exit(helpOrVersion);
        }
        return run(options);
    } catch (const std::exception& error) {
        engine::logError(error.what());
        return EXIT_FAILURE;
    }
}

} // namespace zup::desktop
