// Parsing headless input scripts: each line checked, the first problem refuses the script.
#include "app/input_script.h"

#include <fmt/format.h>

#include <cctype>
#include <charconv>
#include <cmath>
#include <variant>

namespace App {
namespace {

// Splits on whitespace, dropping empty words, so a blank line gives an empty list. The words are
// views into the caller's text and hold only while that text lives. The casts matter because
// std::isspace is undefined for a negative char, which a byte above 127 can be.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
        size_t start = i;
        while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) ++i;
        if (i > start) words.push_back(line.substr(start, i - start));
    }
    return words;
}

// The whole word must be the number: "12" gives 12, while "12px", and "3.0" read as an int, leave
// characters over and give nullopt. A value out of T's range is refused as well.
template <class T>
std::optional<T> Number(std::string_view word) {
    T value{};
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (ec != std::errc() || end != word.data() + word.size()) return std::nullopt;
    // from_chars accepts "inf" and "nan", and a NaN time would pass both the negative check and
    // the order check, since each comparison with it is false.
    if constexpr (std::is_floating_point_v<T>)
        if (!std::isfinite(value)) return std::nullopt;
    return value;
}

// One line's action, or the reason it is refused.
std::variant<ScriptAction, std::string> ParseLine(const std::vector<std::string_view>& w) {
    using Kind = ScriptAction::Kind;
    if (w[0] != "at") return std::string("expected 'at TIME ACTION'");
    if (w.size() < 3) return std::string("expected 'at TIME ACTION'");
    auto time = Number<double>(w[1]);
    if (!time || *time < 0) return fmt::format("'{}' is not a time in seconds", w[1]);

    ScriptAction a;
    a.time = *time;
    const std::string_view verb = w[2];
    auto expectArgs = [&](size_t n, std::string_view usage) -> std::optional<std::string> {
        if (w.size() != 3 + n) return fmt::format("expected 'at TIME {}'", usage);
        return std::nullopt;
    };
    auto point = [&](std::string_view usage) -> std::optional<std::string> {
        if (auto e = expectArgs(2, usage)) return e;
        auto x = Number<float>(w[3]);
        auto y = Number<float>(w[4]);
        if (!x || !y) return fmt::format("'{} {}' is not a screen point", w[3], w[4]);
        a.position = {*x, *y};
        return std::nullopt;
    };

    if (verb == "down" || verb == "move" || verb == "tap") {
        a.kind = verb == "down" ? Kind::Down : verb == "move" ? Kind::Move : Kind::Tap;
        if (auto e = point(fmt::format("{} X Y", verb))) return *e;
    } else if (verb == "up") {
        a.kind = Kind::Up;
        if (auto e = expectArgs(0, "up")) return *e;
    } else if (verb == "swipe") {
        a.kind = Kind::Swipe;
        if (auto e = expectArgs(3, "swipe CX CY left|right")) return *e;
        auto cx = Number<int>(w[3]);
        auto cy = Number<int>(w[4]);
        if (!cx || !cy) return fmt::format("'{} {}' is not a grid cell", w[3], w[4]);
        a.cell = {*cx, *cy};
        if (w[5] == "left") {
            a.direction = -1;
        } else if (w[5] == "right") {
            a.direction = 1;
        } else {
            return fmt::format("'{}' is not a direction (left or right)", w[5]);
        }
    } else if (verb == "press") {
        a.kind = Kind::Press;
        if (w.size() < 4) return std::string("expected 'at TIME press LABEL'");
        // The caption may hold spaces ("Vibration: Off"): the rest of the line, words joined.
        for (std::size_t i = 3; i < w.size(); ++i) {
            if (i > 3) a.label += ' ';
            a.label += w[i];
        }
    } else if (verb == "key") {
        a.kind = Kind::Key;
        if (auto e = expectArgs(1, "key K")) return *e;
        auto key = Platform::KeyCodeFromName(w[3]);
        if (!key) return fmt::format("'{}' is not a key", w[3]);
        a.key = *key;
    } else {
        return fmt::format("unknown action '{}' (down, move, up, tap, swipe, key, press)", verb);
    }
    return a;
}

}  // namespace

// All or nothing: on a problem the actions read so far are cleared, so a caller gets either the
// whole script or an error with no actions.
ParsedScript ParseInputScript(std::string_view text) {
    ParsedScript script;
    int lineNo = 0;
    double lastTime = 0;
    size_t pos = 0;
    // An unterminated last line sets pos to size + 1, which ends the loop. After a final newline
    // pos equals size, and one more pass reads an empty line and skips it.
    while (pos <= text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        ++lineNo;
        // The cut comes before the split into words, so a press caption cannot contain '#'.
        if (auto hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        std::vector<std::string_view> words = Words(line);
        if (words.empty()) continue;

        auto parsed = ParseLine(words);
        if (auto* problem = std::get_if<std::string>(&parsed)) {
            script.error = fmt::format("line {}: {}", lineNo, *problem);
            script.actions.clear();
            return script;
        }
        ScriptAction action = std::get<ScriptAction>(parsed);
        // Equal times are allowed and keep their order in the file: 1.0, 1.0, 2.0 passes, but 1.0
        // then 0.9 is refused.
        if (action.time < lastTime) {
            script.error = fmt::format("line {}: time {} is before the previous line's {}", lineNo,
                                       action.time, lastTime);
            script.actions.clear();
            return script;
        }
        lastTime = action.time;
        action.line = lineNo;
        script.actions.push_back(action);
    }
    return script;
}

}  // namespace App
