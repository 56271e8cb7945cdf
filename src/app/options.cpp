// The flag table and its parser. Unknown flags and bad values are errors, never guesses.
#include "app/options.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <tuple>

namespace App {
namespace {

// Turns a list of arguments into either a filled Options or one line of error text, driven by a
// single table of flags. ParseOptions looks each argument up in the table and calls that row's
// apply, which checks the value and writes it into the Options; the first refusal ends the parse.
// Once the arguments are used up, Contradiction tests the flags against each other, so its rules
// do not depend on their order. UsageText prints the same table, so a new row shows up in the help
// by itself, while Contradiction lists flags by hand and has to be told of it.
struct Flag {
    std::string_view name;
    std::string_view valueName;  // empty: the flag takes no value
    std::string_view help;
    // Stores the value; returns an empty string or the reason the value is refused.
    std::function<std::string(Options&, std::string_view)> apply;
};

// Takes plain decimal digits that fill the whole text. from_chars skips no blanks and accepts no
// plus sign, so " 5" and "+5" are refused.
std::optional<long> ParseCount(std::string_view text) {
    long value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Empty text and numbers too large for a long come back as an error code, while "12abc" parses
    // as 12 but stops before the end, which the pointer comparison catches.
    if (ec != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
    return value;
}

// The shortest frame delta: the clock counts seconds in a float, which a smaller step would no
// longer move on within the longest level (time limits of up to an hour).
constexpr float kMinFrameDelta = 0.001f;

// Checked as the float the clock will step by, not as the double written: 1e-30 would be 0.
std::optional<double> ParseFrameDelta(std::string_view text) {
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars also reads "inf" and "nan" as numbers, so they have to be refused separately.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    const float step = static_cast<float>(value);
    // Both ends are included: 0.001 rounds to the same float as kMinFrameDelta and passes, 0.0005
    // and 1.5 do not. The double is what gets returned; the float serves only for this check.
    if (!(step >= kMinFrameDelta) || !(step <= 1.0f)) return std::nullopt;
    return value;
}

// Splits at the first lowercase x: "540x960" gives 540 and 960. In "1x2x3" the height text is
// "2x3", which ParseCount refuses, and a missing side is refused as empty text.
std::optional<std::pair<int, int>> ParseScreen(std::string_view text) {
    const size_t x = text.find('x');
    if (x == std::string_view::npos) return std::nullopt;
    auto w = ParseCount(text.substr(0, x));
    auto h = ParseCount(text.substr(x + 1));
    // The range is checked while the values are still long, so the casts to int below cannot lose
    // anything.
    if (!w || !h || *w < 16 || *h < 16 || *w > 16384 || *h > 16384) return std::nullopt;
    return std::pair<int, int>(static_cast<int>(*w), static_cast<int>(*h));
}

// A flag that stores a non-empty path.
std::function<std::string(Options&, std::string_view)> PathInto(
    std::optional<std::string> Options::*field) {
    // The member pointer is captured by value, so the returned function stays usable after
    // PathInto has ended and works on whichever Options it is handed.
    return [field](Options& o, std::string_view v) {
        if (v.empty()) return std::string("expects a file");
        o.*field = std::string(v);
        return std::string();
    };
}

const std::vector<Flag>& Flags() {
    // Built on the first call and constant from then on, which lets FindFlag hand out pointers
    // into it. The order of the rows is the order of the help text. Flags without a value use the
    // comma operator: the member is set first, then the empty string is returned, meaning
    // accepted.
    static const std::vector<Flag> flags = {
        {"--help", "", "show this help and exit",
         [](Options& o, std::string_view) { return o.help = true, std::string(); }},
        {"--version", "", "print the version and exit",
         [](Options& o, std::string_view) { return o.version = true, std::string(); }},
        {"--headless", "", "run without a window (fixed clock, scripted input)",
         [](Options& o, std::string_view) { return o.headless = true, std::string(); }},
        {"--dev", "", "development mode: cheat registry, debug drawing, development keys",
         [](Options& o, std::string_view) { return o.dev = true, std::string(); }},
        {"--frames", "N", "stop after N frames",
         [](Options& o, std::string_view v) {
             auto n = ParseCount(v);
             if (!n) return std::string("expects a whole number of frames, 0 or more");
             // Zero is stored like any other count; a run without --frames differs from it by the
             // empty optional.
             o.frames = *n;
             return std::string();
         }},
        {"--until-level", "N", "without --level: stop once level N (or a later one) is playing",
         [](Options& o, std::string_view v) {
             auto n = ParseCount(v);
             // The upper bound keeps the number well inside an int before it is narrowed.
             if (!n || *n < 1 || *n > 1000000)
                 return std::string("expects a level number, 1 or more");
             o.untilLevel = static_cast<int>(*n);
             return std::string();
         }},
        {"--dt", "SECONDS", "fixed frame delta (headless default 1/60; windows: real time)",
         [](Options& o, std::string_view v) {
             auto dt = ParseFrameDelta(v);
             if (!dt) return std::string("expects seconds from 0.001 to 1");
             o.dt = *dt;
             // dt already holds 1/60 by default, so its value alone cannot tell whether the flag
             // was passed.
             o.dtGiven = true;
             return std::string();
         }},
        {"--data-dir", "DIR", "folder for the save file and other persistent data",
         [](Options& o, std::string_view v) {
             if (v.empty()) return std::string("expects a folder");
             o.dataDir = std::string(v);
             return std::string();
         }},
        {"--level", "FILE", "play this level file", PathInto(&Options::level)},
        {"--scene", "NAME", "start in this scene (e.g. Showcase) instead of the preload scene",
         [](Options& o, std::string_view v) {
             if (v.empty()) return std::string("expects a scene name");
             o.scene = std::string(v);
             return std::string();
         }},
        {"--script", "FILE", "headless input script (lines of 'at SECONDS ACTION')",
         PathInto(&Options::script)},
        {"--trace", "FILE", "write one JSON line per frame: the level and every car",
         PathInto(&Options::trace)},
        {"--seed", "N", "seed of the random numbers, for repeatable runs",
         [](Options& o, std::string_view v) {
             auto n = ParseCount(v);
             // The limit is the largest uint32_t, so the cast below keeps every accepted seed
             // unchanged and no two of them fall together.
             if (!n || *n > 0xFFFFFFFFL)
                 return std::string("expects a whole number 0 to 4294967295");
             o.seed = static_cast<uint32_t>(*n);
             return std::string();
         }},
        {"--screen", "WxH", "screen size in pixels (headless 1080x1920, window 540x960)",
         [](Options& o, std::string_view v) {
             auto wh = ParseScreen(v);
             if (!wh) return std::string("expects WIDTHxHEIGHT, 16 to 16384 pixels each");
             // Assigns the pair to both members at once, width first.
             std::tie(o.screenWidth, o.screenHeight) = *wh;
             o.screenGiven = true;
             return std::string();
         }},
        {"--screenshot", "FILE",
         "draw frame --frames (default 1) offscreen, write it as a PNG and exit",
         PathInto(&Options::screenshot)},
        {"--solve", "FILE",
         "headless: play this level file by itself, print its swipes as a script and a summary",
         PathInto(&Options::solve)},
        {"--validate-levels", "",
         "check every level of the scene list: solved within its timeLimit, never without input",
         [](Options& o, std::string_view) { return o.validateLevels = true, std::string(); }},
        {"--no-vsync", "", "window runs draw as fast as they can (for measuring frame times)",
         [](Options& o, std::string_view) { return o.vsync = false, std::string(); }},
        {"--sound", "", "headless runs play their sound on the audio device, in real time",
         [](Options& o, std::string_view) { return o.sound = true, std::string(); }},
    };
    return flags;
}

// A flag that the run the others choose would ignore, or that contradicts another: refused, so
// a command line never means less than it says. Empty when the flags fit together.
std::string Contradiction(const Options& o) {
    // A request for help or the version passes whatever else was given, though a malformed flag
    // has already ended the parse before this point.
    if (o.help || o.version) return {};
    // The flags given, by name, for the messages.
    std::vector<std::string_view> given;
    auto note = [&](bool present, std::string_view name) {
        if (present) given.push_back(name);
    };
    // A flag left out of this list is never refused by refuseAllBut, so one that some mode ignores
    // has to be added here. The order decides which flag a message names when several do not fit.
    note(o.headless, "--headless");
    note(o.dev, "--dev");
    note(o.frames.has_value(), "--frames");
    note(o.untilLevel.has_value(), "--until-level");
    note(o.level.has_value(), "--level");
    note(o.scene.has_value(), "--scene");
    note(o.script.has_value(), "--script");
    note(o.trace.has_value(), "--trace");
    note(o.screenGiven, "--screen");
    note(o.screenshot.has_value(), "--screenshot");
    // vsync is true by default, so false means that --no-vsync was passed.
    note(!o.vsync, "--no-vsync");
    note(o.solve.has_value(), "--solve");
    note(o.sound, "--sound");
    // Names the first given flag that is neither the mode itself nor in its list. With --solve and
    // --frames the answer is "--frames cannot be combined with --solve". The return type is
    // spelled out because the empty braces at the end give the compiler nothing to deduce it from.
    auto refuseAllBut = [&](std::string_view mode,
                            std::initializer_list<std::string_view> used) -> std::string {
        for (std::string_view flag : given) {
            if (flag == mode) continue;
            if (std::find(used.begin(), used.end(), flag) == used.end())
                return fmt::format("{} cannot be combined with {}", flag, mode);
        }
        return {};
    };
    // A level file names its own scene.
    if (o.scene && o.level) return "--scene cannot be combined with --level";
    // --data-dir, --dt and --seed serve every run.
    if (o.validateLevels) return refuseAllBut("--validate-levels", {"--headless"});
    // The modes are tested in a fixed order and the first one present decides: --solve together
    // with --screenshot is reported as --screenshot not fitting --solve.
    if (o.solve) return refuseAllBut("--solve", {"--headless", "--dev", "--script", "--screen"});
    if (o.screenshot)
        return refuseAllBut("--screenshot",
                            {"--dev", "--frames", "--level", "--scene", "--script", "--screen"});
    // A level run ends with its level.
    if (o.untilLevel && o.level) return "--until-level cannot be combined with --level";
    // Reached only without --validate-levels, --solve and --screenshot, since each of those has
    // returned by now. The rules from here on concern plain headless and window runs.
    if (o.trace && !o.level) return "--trace needs --level (it traces the level's cars)";
    if (o.headless && !o.vsync) return "--no-vsync cannot be combined with --headless";
    // The window plays until it is closed; it neither traces nor watches the level number.
    if (!o.headless && o.trace) return "--trace needs --headless";
    if (!o.headless && o.untilLevel) return "--until-level needs --headless";
    if (!o.headless && o.sound) return "--sound needs --headless (a window always plays its sound)";
    return {};
}

// Matches the full name only, so a shortened flag is unknown. The pointer refers to the static
// table and stays valid.
const Flag* FindFlag(std::string_view name) {
    for (const Flag& flag : Flags())
        if (flag.name == name) return &flag;
    return nullptr;
}

}  // namespace

// The first element is parsed like the rest, so callers must leave the program name out. The views
// need to live only for the call, as the table copies the texts it keeps into strings. A flag
// given twice is applied twice, and the later value wins.
ParseResult ParseOptions(const std::vector<std::string_view>& args) {
    Options options;
    for (size_t i = 0; i < args.size(); ++i) {
        std::string_view arg = args[i];
        std::string_view inlineValue;
        bool hasInlineValue = false;
        // Only the first equals sign splits: "--data-dir=a=b" gives the value "a=b". An argument
        // without leading dashes stays whole, so the error quotes it in full.
        if (auto eq = arg.find('='); arg.starts_with("--") && eq != std::string_view::npos) {
            inlineValue = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
            // Kept apart from the value because "--frames=" has an empty one: it must reach apply
            // and be refused there, not take the next argument instead.
            hasInlineValue = true;
        }
        const Flag* flag = FindFlag(arg);
        if (!flag) return {std::nullopt, fmt::format("unknown option '{}' (see --help)", arg)};

        std::string_view value;
        if (!flag->valueName.empty()) {
            if (hasInlineValue) {
                value = inlineValue;
            } else if (i + 1 < args.size()) {
                // Moves the index on, so the loop does not read the value as a flag. The value is
                // taken whatever it looks like, so "--frames -1" gets the message about whole
                // numbers.
                value = args[++i];
            } else {
                return {std::nullopt, fmt::format("{} needs a value {}", arg, flag->valueName)};
            }
        } else if (hasInlineValue) {
            return {std::nullopt, fmt::format("{} takes no value", arg)};
        }
        // For a flag without a value, value is empty here and apply ignores it. Whatever was
        // stored before a refusal is dropped with the local Options.
        if (std::string problem = flag->apply(options, value); !problem.empty())
            return {std::nullopt, fmt::format("{} '{}': {}", arg, value, problem)};
    }
    if (std::string problem = Contradiction(options); !problem.empty())
        return {std::nullopt, problem};
    return {options, {}};
}

std::string UsageText() {
    std::string text = "usage: traffic [options]\n\noptions:\n";
    for (const Flag& flag : Flags()) {
        const std::string left = flag.valueName.empty()
                                     ? std::string(flag.name)
                                     : fmt::format("{} {}", flag.name, flag.valueName);
        // The longest left side now has 17 characters and fits the 20 wide column. A longer one
        // would not be cut, but would push its help text out of line.
        text += fmt::format("  {:<20} {}\n", left, flag.help);
    }
    return text;
}

}  // namespace App
