// Command-line options of the traffic executable: one table of flags, parsed without exceptions.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace App {

struct Options {
    bool help = false;
    bool version = false;
    bool headless = false;
    bool dev = false;
    std::optional<long> frames;     // stop after this many frames
    std::optional<int> untilLevel;  // whole-app runs: stop once this level is playing
    double dt = 1.0 / 60.0;         // fixed frame delta of headless runs, seconds
    bool dtGiven = false;           // --dt was passed (a window then steps by it too)
    std::optional<std::string> dataDir;
    std::optional<std::string> level;   // level file to play
    std::optional<std::string> scene;   // scene to start in instead of the preload scene
    std::optional<std::string> script;  // headless input script
    std::optional<std::string> trace;   // per-frame JSON lines
    std::optional<uint32_t> seed;       // makes a run repeatable
    int screenWidth = 1080;             // headless screen, portrait
    int screenHeight = 1920;
    bool screenGiven = false;               // --screen was passed (windows default to 540 x 960)
    std::optional<std::string> screenshot;  // PNG of frame --frames, drawn offscreen
    bool vsync = true;                      // window runs wait for the display's refresh
    bool sound = false;  // headless runs play sound on the audio device, paced to real time
    std::optional<std::string> solve;  // level file the solver plays by itself
    bool validateLevels = false;       // solve and idle-run every level of the scene list
};

struct ParseResult {
    std::optional<Options> options;  // set on success
    std::string error;               // one line naming the flag and the problem
};

ParseResult ParseOptions(const std::vector<std::string_view>& args);

// The --help text, listing every flag of the table.
std::string UsageText();

}  // namespace App
