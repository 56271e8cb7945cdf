// Level validation: each level is played in a process of its own, so no run sees another's
// scenes, save data or random numbers.
#include "app/validate_levels.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "app/solver.h"
#include "game/content/scene_flow_templates.h"
#include "game/level/level_file.h"
#include "game/level/level_layout.h"
#include "platform/io/output_file.h"
#include "platform/log/printable_text.h"

namespace App {
namespace {

// Makes one shell word of any text, since popen hands the command to a shell. Inside single quotes
// only a quote needs care: it closes the string, adds an escaped quote and reopens it, so it's
// becomes 'it'\''s'.
std::string Quoted(const std::string& text) {
    std::string out = "'";
    for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

// A command started now whose last line of output is read later, so runs overlap.
struct Started {
    // Null when nothing was started, when popen failed and once LastLine has closed it.
    FILE* pipe = nullptr;
};

Started Start(const std::string& command) {
    return Started{popen(command.c_str(), "r")};
}

// The last line the command printed to stdout, once it has ended.
std::string LastLine(Started& started) {
    // An empty line holds no summary, so a run that could not start counts as not completed.
    if (started.pipe == nullptr) return {};
    std::string all;
    std::array<char, 4096> buffer{};
    // Blocks until the command closes its output. Reading to the end before pclose keeps the
    // command from writing into a closed pipe.
    while (size_t n = std::fread(buffer.data(), 1, buffer.size(), started.pipe))
        all.append(buffer.data(), n);
    // Waits for the process to end. Its exit status is dropped: the verdict rests on the printed
    // summary alone.
    pclose(started.pipe);
    started.pipe = nullptr;
    while (!all.empty() && all.back() == '\n') all.pop_back();
    // With the trailing newlines gone, the last break left is the one before the final line:
    // "a\nb\n" gives "b".
    const size_t start = all.rfind('\n');
    return start == std::string::npos ? all : all.substr(start + 1);
}

// Levels whose runs go at the same time.
constexpr int kLevelsAtOnce = 4;

// Matches the exact spacing FormatSummaryLine writes, so the two must change together.
bool Completed(const std::string& summary) {
    return summary.find("\"state\": \"LevelComplete\"") != std::string::npos;
}

// The text must begin with the JSON object, so a solver's "# " has to be stripped first. Without a
// match the count stays 0.
long Frames(const std::string& summary) {
    long frames = 0;
    std::sscanf(summary.c_str(), "{\"frames\": %ld", &frames);
    return frames;
}

}  // namespace

std::string VerdictLine(int levelNo, const std::string& file, const LevelVerdict& verdict) {
    return fmt::format("level {} {}: {}; idle: {}", levelNo, file,
                       verdict.solved ? fmt::format("solved in {:.1f} s", verdict.solvedSeconds)
                                      : std::string("NOT solved"),
                       verdict.idleCompletes ? "COMPLETES without input" : "not complete");
}

int ValidateLevels(const Options& options, const std::string& program) {
    std::string self = program;
    std::error_code ec;
    if (auto exe = std::filesystem::read_symlink("/proc/self/exe", ec); !ec) self = exe.string();
    const std::string dataDir = options.dataDir ? *options.dataDir
                                                : (std::filesystem::temp_directory_path() /
                                                   fmt::format("traffic-validate-{}", getpid()))
                                                      .string();
    std::string common =
        fmt::format(" --headless --data-dir {} --dt {}", Quoted(dataDir), options.dt);
    if (options.seed) common += fmt::format(" --seed {}", *options.seed);

    int failures = 0;
    for (int first = 1; first <= Game::kLevelSceneCount; first += kLevelsAtOnce) {
        const int last = std::min(first + kLevelsAtOnce - 1, Game::kLevelSceneCount);
        struct Runs {
            std::string file;
            std::string error;
            Started solved, idle;
        };
        std::vector<Runs> runs;
        for (int n = first; n <= last; ++n) {
            Runs r;
            r.file = Game::LevelFileOfScene(n);
            Game::LevelFileResult loaded = Game::LoadLevelFile(r.file);
            std::vector<std::string> layout;
            if (loaded.ok()) layout = Game::LayoutProblems(*loaded.level);
            if (!loaded.ok()) {
                r.error = loaded.error;
            } else if (!layout.empty()) {
                r.error = "layout: " + fmt::format("{}", fmt::join(layout, "; "));
            } else {
                r.solved =
                    Start(Quoted(self) + common + " --solve " + Quoted(r.file) + " 2>/dev/null");
                r.idle =
                    Start(Quoted(self) + common + " --level " + Quoted(r.file) + " 2>/dev/null");
            }
            runs.push_back(std::move(r));
        }
        for (int n = first; n <= last; ++n) {
            Runs& r = runs[static_cast<size_t>(n - first)];
            if (!r.error.empty()) {
                std::printf("level %d %s: %s\n", n, r.file.c_str(),
                            Platform::PrintableText(r.error).c_str());
                ++failures;
                continue;
            }
            const std::string solved = SolvedSummary(LastLine(r.solved));
            const std::string idle = LastLine(r.idle);
            LevelVerdict verdict;
            verdict.solved = Completed(solved);
            verdict.solvedSeconds = static_cast<double>(Frames(solved)) * options.dt;
            verdict.idleCompletes = Completed(idle);
            if (!verdict.ok()) ++failures;
            std::printf("%s\n", VerdictLine(n, r.file, verdict).c_str());
            Platform::FlushStandardOutput(nullptr);
        }
    }
    if (!options.dataDir) std::filesystem::remove_all(dataDir, ec);
    std::printf("%d of %d levels pass\n", Game::kLevelSceneCount - failures,
                Game::kLevelSceneCount);
    return failures == 0 ? 0 : 1;
}

}  // namespace App
