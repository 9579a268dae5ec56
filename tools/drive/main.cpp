// zup-drive: reads one command a line and answers each with one line of JSON. Scripts outside
// the repository depend on this interface; ARCHITECTURE.md describes it.

#include "app/State.h"
#include "drive/Headless.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <iostream>
#include <sstream>

namespace zup::drive {
namespace {

using Json = nlohmann::ordered_json;
using engine::TouchEvent;

// A mistake in the command itself. The loop in drive() catches only this type and carries on;
// other exceptions leave it and end the session.
class BadCommand : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// The words of a command, read from left to right.
class Words {
public:
    explicit Words(const std::string& line) : stream(line) {}

    // Skips white space first, so trailing blanks count as the end. This consumes input, but
    // nothing that a later read would miss.
    bool atEnd() { return (stream >> std::ws).eof(); }

    std::string word(const std::string& what) {
        std::string text;
        if (!(stream >> text)) {
            throw BadCommand("missing " + what);
        }
        return text;
    }

    template <typename Number> Number number(const std::string& what) {
        const std::string text = word(what);
        Number value{};
        const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The whole word has to be used up, so "12x" is refused, as is "1.5" for an integer.
        // from_chars accepts "inf" and "nan" for a float, hence the isfinite test.
        if (error != std::errc{} || stop != text.data() + text.size() || !std::isfinite(value)) {
            throw BadCommand("bad " + what + ": " + text);
        }
        return value;
    }

    /// The rest of the line, which may hold spaces.
    std::string rest(const std::string& what) {
        std::string text = word(what);
        std::string more;
        std::getline(stream, more);
        // Trims blanks and a carriage return from the end but keeps inner spaces. If nothing else
        // follows the first word, find_last_not_of returns npos, and npos + 1 wraps to 0, which
        // leaves an empty string.
        return text + more.substr(0, more.find_last_not_of(" \t\r") + 1);
    }

    void end() {
        if (!atEnd()) {
            throw BadCommand("unexpected " + rest("word"));
        }
    }

private:
    std::istringstream stream;
};

/// Whole numbers are written without a fraction.
Json number(float value) {
    constexpr float wholeBelow = 1e9F;
    // The bound keeps the cast within the range of int. So 3.0 is written as 3, while 0.75 stays
    // as it is.
    const bool whole = std::abs(value) < wholeBelow && std::trunc(value) == value;
    return whole ? Json(static_cast<int>(value)) : Json(value);
}

// The first key tells text from images and its value is the texture's name. Positions are
// converted to y down through centreOf. A source of zero width is written as null.
Json describe(const Headless& app, const engine::Sprite& sprite) {
    const Texture& texture = *sprite.texture;
    const Point centre = app.centreOf(sprite);
    const Rect& source = sprite.source;
    return {
        {texture.isText ? "text" : "image", texture.name},
        {"size", {number(texture.size.width), number(texture.size.height)}},
        {"x", number(centre.x)},
        {"y", number(centre.y)},
        {"sx", number(sprite.scaleX)},
        {"sy", number(sprite.scaleY)},
        {"rotation", number(sprite.rotation)},
        {"opacity", sprite.opacity},
        {"flip", sprite.flipX},
        {"additive", sprite.blend.isAdditive()},
        {"tint", {sprite.tint.r, sprite.tint.g, sprite.tint.b}},
        {"rect", source.width == 0 ? Json()
                                   : Json{number(source.x), number(source.y), number(source.width),
                                          number(source.height)}},
    };
}

// Taking the events empties the list, so each event appears in one reply only. Call this once per
// command, after the command has acted.
Json status(Headless& app) {
    return {{"ticks", app.ticks},
            {"screen", static_cast<int>(State::GetState().currentState)},
            {"running", !app.director.hasEnded()},
            {"events", app.takeEvents()}};
}

Json tick(Headless& app, Words& words) {
    const long long count = words.atEnd() ? 1 : words.number<long long>("count");
    words.end();
    // Headless::tick would silently run nothing for a negative count, so it is refused here. Zero
    // is allowed and lists the sprites without advancing.
    if (count < 0) {
        throw BadCommand("bad count: " + std::to_string(count));
    }
    app.tick(count);
    Json answer = status(app);
    // A reference into `answer`: adding another key to the ordered object while it is in use could
    // move the array away.
    Json& sprites = answer["sprites"] = Json::array();
    for (const engine::Sprite& sprite : app.director.layer().sprites()) {
        sprites.push_back(describe(app, sprite));
    }
    return answer;
}

// Each branch reads all its words and checks for leftovers before it acts, so a malformed command
// changes nothing. Events already recorded then wait for the next successful reply.
Json obey(Headless& app, const std::string& line) {
    static const std::map<std::string, TouchEvent> touches{
        {"press", TouchEvent::Down}, {"move", TouchEvent::Move}, {"lift", TouchEvent::Up}};
    static const std::map<std::string, void (*)(Headless&)> signals{
        {"cancel", [](Headless& to) { to.touch(TouchEvent::Cancel, {}); }},
        {"back", [](Headless& to) { to.back(); }},
        {"background", [](Headless& to) { to.director.enterBackground(); }},
        {"foreground", [](Headless& to) { to.director.enterForeground(); }}};

    Words words(line);
    const std::string command = words.word("command");
    if (command == "tick") {
        return tick(app, words);
    }
    if (touches.contains(command)) {
        const int id = words.number<int>("id");
        // Braces guarantee that x is read before y; as arguments in parentheses, the two reads
        // could happen in either order.
        const Point at{words.number<float>("x"), words.number<float>("y")};
        words.end();
        app.touch(touches.at(command), at, id);
    } else if (signals.contains(command)) {
        words.end();
        signals.at(command)(app);
    } else if (command == "host") {
        const std::string method = words.word("method");
        const int result = words.number<int>("result");
        words.end();
        app.answer(method, result);
    } else if (command == "shot") {
        // Takes the rest of the line, so a path may contain spaces and no check for leftovers is
        // needed.
        const std::string file = words.rest("file");
        if (!app.shot().savePng(file)) {
            throw BadCommand("can't write " + file);
        }
    } else {
        throw BadCommand("unknown command: " + command);
    }
    return status(app);
}

void reply(const Json& answer) {
    // Without indentation dump() stays on one line, since line breaks inside strings are escaped.
    // Invalid UTF-8 is replaced instead of throwing. The flush matters to a script that waits on a
    // pipe for the answer.
    std::cout << answer.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n' << std::flush;
}

int drive(const desktop::Options& options) {
    Headless app(options, Sounds::Decoded);
    // One status goes out before any command is read, with the events of the launch. A script has
    // to read it first, or its answers will be one line behind.
    reply(status(app));
    // The end of the input ends the session normally.
    for (std::string line; std::getline(std::cin, line);) {
        try {
            reply(obey(app, line));
        } catch (const BadCommand& error) {
            reply({{"error", error.what()}});
        }
    }
    return EXIT_SUCCESS;
}

} // namespace
} // namespace zup::drive

int main(int argc, char** argv) {
    return zup::desktop::runProgram(zup::desktop::Program::Driver, argc, argv, zup::drive::drive);
}
