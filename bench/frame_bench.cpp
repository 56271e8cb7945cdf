// The engine at scale: generated boards a third full of cars, booted through the path of
// `traffic --headless --level FILE`, timed per frame, at boot and at teardown, with the heap a
// car costs. `frame_bench --write-board 64x256 FILE` writes one board for a window run.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "app/options.h"
#include "app/run_plan.h"
#include "platform/app/program_state.h"
#include "platform/engine/engine.h"
#include "platform/log/log.h"

namespace {

struct Board {
    int lines;
    int rows;
};

// Cars of one line, a third of its cells. Even lines queue: a parked car every six rows with a
// moving car standing right behind it. Odd lines flow: a moving car every third row, each line
// at its own speed, so the faster lines close up on nothing and the slower ones are overtaken by
// nobody; cars brake only behind the parked ones.
std::string CarsJson(const Board& board) {
    std::string out;
    auto add = [&](int x, int y, int speed) {
        if (!out.empty()) out += ",\n    ";
        out += "{\"cell\": [" + std::to_string(x) + ", " + std::to_string(y) +
               "], \"speed\": " + std::to_string(speed) + "}";
    };
    for (int x = 0; x < board.lines; ++x) {
        if (x % 2 == 0) {
            for (int y = 4; y + 1 < board.rows; y += 6) {
                add(x, y, 8);
                add(x, y + 1, 0);
            }
        } else {
            for (int y = 0; y < board.rows; y += 3) add(x, y, 6 + (x / 2) % 5);
        }
    }
    return out;
}

std::string LevelJson(const Board& board, bool withCars) {
    return "{\n  \"note\": \"Generated for frame_bench.\",\n"
           "  \"grid\": {\"size\": [" +
           std::to_string(board.lines) + ", " + std::to_string(board.rows) +
           "], \"cellSize\": [2, 2]},\n"
           "  \"levelSettings\": {\"handMadeLevelDesign\": true, \"carMinSpeed\": 0, "
           "\"carSpeedMultiplier\": 10, \"fakeRoadSpeed\": 10, \"levelParts\": []},\n"
           "  \"cars\": [\n    " +
           (withCars ? CarsJson(board) : std::string()) + "\n  ],\n  \"timeLimit\": 3600\n}\n";
}

int CarCount(const Board& board) {
    int cars = 0;
    for (int x = 0; x < board.lines; ++x)
        cars += x % 2 == 0 ? 2 * (board.rows / 6) : (board.rows + 2) / 3;
    return cars;
}

std::filesystem::path BenchFolder() {
    static const std::filesystem::path dir = [] {
        std::filesystem::path d = std::filesystem::temp_directory_path() /
                                  ("traffic-frame-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(d / "data");
        return d;
    }();
    return dir;
}

std::string WriteBoard(const Board& board, bool withCars) {
    const std::filesystem::path file =
        BenchFolder() / ("board_" + std::to_string(board.lines) + "x" + std::to_string(board.rows) +
                         (withCars ? "" : "_empty") + ".json");
    std::ofstream(file) << LevelJson(board, withCars);
    return file.string();
}

std::size_t HeapInUse() {
    return mallinfo2().uordblks;
}

// One `--headless --level FILE --seed 1` run, booted and not yet stepped.
class LevelRun {
public:
    explicit LevelRun(const std::string& file) {
        Platform::ProgramState::ResetEngine();
        Platform::Log::SetEcho(false);
        options_.headless = true;
        options_.level = file;
        options_.seed = 1;
        options_.dataDir = (BenchFolder() / "data").string();
        App::RunPlan plan = App::PlanRun(options_);
        if (plan.exitCode == 0) run_ = App::BootHeadless(options_, plan);
    }
    ~LevelRun() {
        Shutdown();
        run_.reset();
        Platform::ProgramState::ResetEngine();
    }

    bool ok() const { return run_ != nullptr; }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) run_->engine.Step(run_->dt);
    }
    void Shutdown() {
        if (run_) run_->engine.Shutdown();
    }

private:
    App::Options options_;
    std::unique_ptr<App::HeadlessRun> run_;
};

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

constexpr int kWarmFrames = 10;
constexpr int kTimedFrames = 120;

// Frames 11 to 130 of the board: every car on the road, queues standing, lines flowing.
void BM_Frame(benchmark::State& state) {
    const Board board{static_cast<int>(state.range(0)), static_cast<int>(state.range(1))};
    LevelRun run(WriteBoard(board, true));
    if (!run.ok()) {
        state.SkipWithError("the board did not boot");
        return;
    }
    run.Step(kWarmFrames);
    const Clock::time_point start = Clock::now();
    for (auto _ : state) run.Step();
    const double perFrame = Seconds(start, Clock::now()) / static_cast<double>(state.iterations());
    const int cars = CarCount(board);
    state.counters["cars"] = cars;
    state.counters["ns_per_car"] = perFrame * 1e9 / cars;
}

// Boot, then teardown (Shutdown: the quit notification and every object destroyed), each
// timed on its own; the heap the cars add over the same board empty.
void BM_BootTeardown(benchmark::State& state) {
    const Board board{static_cast<int>(state.range(0)), static_cast<int>(state.range(1))};
    const std::string full = WriteBoard(board, true);
    const std::string empty = WriteBoard(board, false);
    double boot = 0, teardown = 0;
    double bytesPerCar = 0;
    const int cars = CarCount(board);
    for (auto _ : state) {
        std::size_t emptyHeap = 0;
        {
            const std::size_t before = HeapInUse();
            LevelRun run(empty);
            emptyHeap = HeapInUse() - before;
        }
        const std::size_t before = HeapInUse();
        const Clock::time_point start = Clock::now();
        auto run = std::make_unique<LevelRun>(full);
        const Clock::time_point booted = Clock::now();
        const std::size_t fullHeap = HeapInUse() - before;
        run->Shutdown();
        const Clock::time_point down = Clock::now();
        run.reset();
        boot = Seconds(start, booted);
        teardown = Seconds(booted, down);
        bytesPerCar = (static_cast<double>(fullHeap) - static_cast<double>(emptyHeap)) / cars;
        state.SetIterationTime(boot + teardown);
    }
    state.counters["cars"] = cars;
    state.counters["boot_ms"] = boot * 1e3;
    state.counters["teardown_ms"] = teardown * 1e3;
    state.counters["bytes_per_car"] = bytesPerCar;
}

void Boards(benchmark::internal::Benchmark* b) {
    b->Args({5, 12})->Args({16, 64})->Args({32, 128})->Args({64, 256})->Args({128, 512});
}

BENCHMARK(BM_Frame)->Apply(Boards)->Iterations(kTimedFrames)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BootTeardown)
    ->Apply(Boards)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// "64x256" into a board.
bool ParseBoard(const char* text, Board& board) {
    return std::sscanf(text, "%dx%d", &board.lines, &board.rows) == 2 && board.lines > 0 &&
           board.rows > 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 2 && std::strcmp(argv[1], "--write-board") == 0) {
        Board board{};
        if (argc != 4 || !ParseBoard(argv[2], board)) {
            std::fprintf(stderr, "usage: frame_bench --write-board LINESxROWS FILE\n");
            return 2;
        }
        std::ofstream(argv[3]) << LevelJson(board, true);
        std::printf("%s: %d x %d, %d cars\n", argv[3], board.lines, board.rows, CarCount(board));
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ignored;
    std::filesystem::remove_all(BenchFolder(), ignored);
    return 0;
}
