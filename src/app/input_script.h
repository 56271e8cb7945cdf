// Scripted fingers for headless runs: a text file of time-ordered actions in game seconds.
//
//   at 1.0 down 540 700      # screen pixels, origin bottom-left
//   at 1.1 move 620 700
//   at 1.2 up
//   at 2.0 swipe 1 3 right   # the car in grid cell (1, 3) at that moment, one cell sideways
//   at 2.5 tap 540 300       # down and up in consecutive frames
//   at 3.0 key C             # a key press (the development shortcuts)
//   at 3.5 press Continue    # a tap on the button captioned "Continue", wherever it is
//
// `#` starts a comment; blank lines are ignored. Times never go backwards.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backends/headless/headless_backend.h"
#include "platform/input/key_code.h"
#include "platform/math/vector2.h"
#include "platform/math/vector2_int.h"

namespace App {

struct ScriptAction {
    enum class Kind { Down, Move, Up, Swipe, Tap, Key, Press };
    Kind kind = Kind::Down;
    double time = 0;
    Platform::Vector2 position;  // Down, Move, Tap
    Platform::Vector2Int cell;   // Swipe
    int direction = 0;           // Swipe: -1 left, +1 right
    Platform::KeyCode key{};     // Key
    std::string label;           // Press: the button's caption
    int line = 0;
};

struct ParsedScript {
    std::vector<ScriptAction> actions;
    std::string error;  // "line N: ..." when the text is refused
    bool ok() const { return error.empty(); }
};

ParsedScript ParseInputScript(std::string_view text);
// Bytes of one script file.
inline constexpr std::size_t kMaxScriptBytes = 16 * 1024 * 1024;

// Where a grid cell is on the screen right now: its centre and the width of one cell, pixels.
struct CellOnScreen {
    Platform::Vector2 centre;
    float cellWidth = 0;
};
using CellLocator = std::function<std::optional<CellOnScreen>(Platform::Vector2Int cell)>;

// Feeds a script into the headless backend frame by frame. Before each frame, call Feed with
// the game time that frame will reach: every action due by then is handed to the backend.
class ScriptPlayer {
public:
    static constexpr double kSwipeSeconds = 0.1;

    ScriptPlayer(std::vector<ScriptAction> actions, CellLocator locateCell);

    void Feed(Platform::HeadlessBackend& backend, double frameTime);
    bool finished() const { return next_ == actions_.size() && !swipe_ && !tapPending_; }

private:
    struct Swipe {
        double start;
        Platform::Vector2 from;
        Platform::Vector2 to;
        bool arrived;
    };

    std::vector<ScriptAction> actions_;
    CellLocator locateCell_;
    size_t next_ = 0;
    std::optional<Swipe> swipe_;
    bool tapPending_ = false;
};

}  // namespace App
