// Level validation: each level is played in a process of its own, so no run sees another's
// scenes, save data or random numbers.
#include "app/validate_levels.h"

#include <fmt/format.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>

#include "game/content/scene_flow_templates.h"
#include "game/level/level_file.h"

namespace App {
namespace {

std::string Quoted(const std::string& text) {
    std::string out = "'";
    for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

// The last line a command printed to stdout.
std::string LastLine(const std::string& command) {
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return {};
    std::string all;
    std::array<char, 4096> buffer{};
    while (size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe))
        all.append(buffer.data(), n);
    pclose(pipe);
    while (!all.empty() && all.back() == '\n') all.pop_back();
    const size_t start = all.rfind('\n');
    return start == std::string::npos ? all : all.substr(start + 1);
}

bool Completed(const std::string& summary) {
    return summary.find("\"state\": \"LevelComplete\"") != std::string::npos;
}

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
    for (int n = 1; n <= Game::kLevelSceneCount; ++n) {
        const std::string file = Game::LevelFileOfScene(n);
        Game::LevelFileResult loaded = Game::LoadLevelFile(file);
        if (!loaded.ok()) {
            std::printf("level %d %s: %s\n", n, file.c_str(), loaded.error.c_str());
            ++failures;
            continue;
        }
        const std::string solved =
            LastLine(Quoted(self) + common + " --solve " + Quoted(file) + " 2>/dev/null");
        const std::string idle =
            LastLine(Quoted(self) + common + " --level " + Quoted(file) + " 2>/dev/null");
        LevelVerdict verdict;
        verdict.solved = Completed(solved);
        verdict.solvedSeconds = static_cast<double>(Frames(solved)) * options.dt;
        verdict.idleCompletes = Completed(idle);
        if (!verdict.ok()) ++failures;
        std::printf("%s\n", VerdictLine(n, file, verdict).c_str());
        std::fflush(stdout);
    }
    if (!options.dataDir) std::filesystem::remove_all(dataDir, ec);
    std::printf("%d of %d levels pass\n", Game::kLevelSceneCount - failures,
                Game::kLevelSceneCount);
    return failures == 0 ? 0 : 1;
}

}  // namespace App
