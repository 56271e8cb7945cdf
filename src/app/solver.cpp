// The solver's look at the road and the level play loop it shares with replays.
#include "app/solver.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <optional>
#include <unordered_map>

#include "app/frame_loop.h"
#include "app/interrupts.h"
#include "app/level_trace.h"
#include "app/run_plan.h"
#include "game/cars/car_comp.h"
#include "game/cars/change_line.h"
#include "game/level/running_level.h"
#include "korvan/ecs/filter.h"
#include "korvan/grid/grid_comp.h"
#include "korvan/grid/grid_fall_comp.h"
#include "platform/io/output_file.h"
#include "platform/log/log.h"
#include "platform/time/time.h"

namespace App {
namespace {

// The summary closes the printed script as a comment, so the whole output replays.
constexpr const char* kSummaryComment = "# ";

using Korvan::Ecs::Entity;
using Platform::Vector2Int;

// How far ahead, in cells, a car looks for what holds it up.
constexpr int kLookAhead = 3;
// A swipe is followed by this much quiet before the next, so its animation has begun and ended.
constexpr double kSwipeCooldown = 0.25;

struct SeenCar {
    int entity = 0;
    Vector2Int cell;  // the front-most cell it holds
    float speed = 0;  // cruising speed; 0 parked
    float currentSpeed = 0;
    bool busy = false;  // swerving, bumping or ordered to
    bool parked() const { return speed == 0; }
};

// The board as a player sees it: which car is in which cell.
struct Road {
    Vector2Int size;
    std::vector<int> cells;  // index into cars, -1 empty
    std::vector<SeenCar> cars;

    int At(int x, int y) const {
        if (x < 0 || y < 0 || x >= size.x || y >= size.y) return -2;
        return cells[x + y * size.x];
    }
    bool Empty(int x, int y) const { return At(x, y) == -1; }
    bool ParkedAhead(int x, int y) const {
        for (int r = y + 1; r < size.y; ++r)
            if (int i = At(x, r); i >= 0 && cars[i].parked()) return true;
        return false;
    }
    bool MovingBelow(int x, int y) const {
        for (int r = 0; r < y; ++r)
            if (int i = At(x, r); i >= 0 && !cars[i].parked()) return true;
        return false;
    }
    // The nearest car below row y in line x, at most `within` rows down, is a moving one: it
    // would be stopped by a car put in front of it.
    bool MovingJustBelow(int x, int y, int within) const {
        for (int r = y - 1; r >= 0 && r >= y - within; --r)
            if (int i = At(x, r); i >= 0) return !cars[i].parked();
        return false;
    }
};

std::optional<Road> LookAtRoad(Game::LevelController& level) {
    Korvan::Grid::GridComp* grid = Korvan::Grid::FindGrid(*level.world);
    if (grid == nullptr || !grid->gridContainer) return std::nullopt;
    Road road;
    road.size = grid->gridContainer->description.size;
    road.cells.assign(static_cast<size_t>(road.size.x * road.size.y), -1);
    std::unordered_map<int, int> byEntity;
    level.world->Q().For<Game::CarComp>([&](Entity e, Game::CarComp& car) {
        SeenCar seen;
        seen.entity = e.id.idx;
        seen.speed = car.speed;
        seen.busy = car.animationPlaying || e.HasComponent<Game::ChangeLine>();
        if (e.HasComponent<Korvan::Grid::GridFallComp>())
            seen.currentSpeed = e.GetComponent<Korvan::Grid::GridFallComp>().speed;
        seen.cell = {-1, -1};
        byEntity[e.id.idx] = static_cast<int>(road.cars.size());
        road.cars.push_back(seen);
    });
    for (int y = 0; y < road.size.y; ++y)
        for (int x = 0; x < road.size.x; ++x) {
            Entity e = grid->gridContainer->GetCell(x, y);
            if (e.IsNull() || !e.IsAlive()) continue;
            auto it = byEntity.find(e.id.idx);
            if (it == byEntity.end()) continue;
            road.cells[x + y * road.size.x] = it->second;
            road.cars[it->second].cell = {x, y};  // rows go up: the last one seen is the front
        }
    return road;
}

struct Swipe {
    Vector2Int cell;
    int direction;
    int entity;
};

// A swipe the game did not take (a tutorial step wants another car, or another way), or one
// that would undo the last, is not tried on that car that way for a while.
struct Refusal {
    int entity;
    int direction;
    double until;
};
constexpr double kRefusalSeconds = 2.0;

bool Refused(const std::vector<Refusal>& refusals, int entity, int direction, double now) {
    for (const Refusal& r : refusals)
        if (r.entity == entity && r.direction == direction && now < r.until) return true;
    return false;
}

// The way (-1 or 1) to the nearest other line with no parked car ahead of row y, or none.
std::optional<int> TowardClearLine(const Road& road, int x, int y) {
    for (int distance = 1; distance < road.size.x; ++distance)
        for (int d : {-1, 1}) {
            const int c = x + d * distance;
            if (c >= 0 && c < road.size.x && !road.ParkedAhead(c, y)) return d;
        }
    return std::nullopt;
}

// The parked cars beside cell (x, row), side by side up to a free cell, shift one cell that way:
// this swipes the one at the far end. `strict` wants no moving car at all coming up the line
// of the free cell; otherwise only none right below it.
std::optional<Swipe> PushParkedRow(const Road& road, const std::vector<Refusal>& refusals,
                                   double now, int x, int row, bool strict) {
    for (int d : {-1, 1}) {
        int c = x + d;
        while (road.At(c, row) >= 0 && road.cars[road.At(c, row)].parked() &&
               !road.cars[road.At(c, row)].busy)
            c += d;
        if (c == x + d || !road.Empty(c, row)) continue;
        const bool clear =
            strict ? !road.MovingBelow(c, row) : !road.MovingJustBelow(c, row, kLookAhead);
        const SeenCar& end = road.cars[road.At(c - d, row)];
        if (clear && !Refused(refusals, end.entity, d, now))
            return Swipe{{c - d, row}, d, end.entity};
    }
    return std::nullopt;
}

// One swipe that lets a held-up moving car go on, or none.
std::optional<Swipe> ChooseSwipe(const Road& road, const std::vector<Refusal>& refusals,
                                 double now) {
    for (const SeenCar& car : road.cars)
        if (car.busy) return std::nullopt;  // one move at a time, the next after it ends
    // The cars nearest the top first: their queues hold up the most.
    for (int y = road.size.y - 1; y >= 0; --y)
        for (int x = 0; x < road.size.x; ++x) {
            const int i = road.At(x, y);
            if (i < 0 || road.cars[i].parked() || road.cars[i].cell != Vector2Int{x, y}) continue;
            const SeenCar& car = road.cars[i];
            int ahead = -1;
            int aheadRow = 0;
            for (int r = y + 1; r <= y + kLookAhead && ahead < 0; ++r)
                if (int j = road.At(x, r); j >= 0 && j != i) ahead = j, aheadRow = r;
            if (ahead < 0) continue;
            const SeenCar& blocker = road.cars[ahead];
            const bool heldUp =
                blocker.parked() || (aheadRow == y + 1 && blocker.currentSpeed < car.speed - 0.5f);
            if (!heldUp) continue;
            // The moving car into a free line with no parked car ahead.
            for (int d : {-1, 1}) {
                const int c = x + d;
                if (road.Empty(c, y) && road.Empty(c, y + 1) && road.At(c, y - 1) != -2 &&
                    !road.ParkedAhead(c, y) && !Refused(refusals, car.entity, d, now))
                    return Swipe{{x, y}, d, car.entity};
            }
            // Or the parked car out of the way, into a line no moving car is coming up.
            if (!blocker.parked()) continue;
            for (int d : {-1, 1}) {
                const int c = x + d;
                if (road.Empty(c, aheadRow) && !road.MovingBelow(c, aheadRow) &&
                    !Refused(refusals, blocker.entity, d, now))
                    return Swipe{{x, aheadRow}, d, blocker.entity};
            }
            // Or make room for it: the row of parked cars beside it pushed one further, the far
            // end first, into a line no moving car is coming up.
            if (std::optional<Swipe> push = PushParkedRow(road, refusals, now, x, aheadRow, true))
                return push;
            // Or one line nearer to the nearest line with no parked car ahead: a wall with a
            // gap is passed one swipe at a time.
            if (std::optional<int> d = TowardClearLine(road, x, y);
                d && road.Empty(x + *d, y) && !Refused(refusals, car.entity, *d, now))
                return Swipe{{x, y}, *d, car.entity};
            // Or pushed into a line whose next moving car is held up anyway.
            if (std::optional<Swipe> push = PushParkedRow(road, refusals, now, x, aheadRow, false))
                return push;
            // Last, into any free line: the cars coming up it are seen to in their turn.
            for (int d : {-1, 1})
                if (road.Empty(x + d, aheadRow) &&
                    !road.MovingJustBelow(x + d, aheadRow, kLookAhead) &&
                    !Refused(refusals, blocker.entity, d, now))
                    return Swipe{{x, aheadRow}, d, blocker.entity};
        }
    return std::nullopt;
}

// Script times are written to the millisecond, never past the frame that feeds them.
double ScriptTime(double frameTime) {
    return std::floor(frameTime * 1000.0 + 1e-6) / 1000.0;
}

}  // namespace

namespace {

// The solver's side of a play: it looks at the road after each frame and, when a moving car is
// held up, makes one swipe, fed in as a script of its own.
class Solver {
public:
    explicit Solver(float dt) : dt_(dt) {}

    void Feed(Platform::HeadlessBackend& backend, double frameTime) {
        if (own_) own_->Feed(backend, frameTime);
    }
    // Between swipes, once the last one's finger has lifted.
    bool Idle() const { return !own_ || own_->finished(); }

    void Look(Game::LevelController& level, double now) {
        std::optional<Road> road = LookAtRoad(level);
        if (!road) return;
        // The finger has lifted: the car it swiped swerves now, or the game refused the swipe.
        if (pending_) {
            bool taken = false;
            for (const SeenCar& car : road->cars)
                if (car.entity == pending_->entity && car.busy) taken = true;
            if (!taken)
                refusals_.push_back({pending_->entity, pending_->direction, now + kRefusalSeconds});
            pending_.reset();
        }
        if (now < quietUntil_) return;
        std::optional<Swipe> swipe = ChooseSwipe(*road, refusals_, now);
        if (!swipe) return;
        ScriptAction action;
        action.kind = ScriptAction::Kind::Swipe;
        action.time = ScriptTime(now + dt_);
        action.cell = swipe->cell;
        action.direction = swipe->direction;
        own_.emplace(std::vector<ScriptAction>{action}, LocateCell);
        pending_ = swipe;
        // Swiping the same car straight back undoes the move: not for a while.
        refusals_.push_back({swipe->entity, -swipe->direction, now + kRefusalSeconds});
        quietUntil_ = action.time + kSwipeCooldown;
        script += fmt::format("at {:.3f} swipe {} {} {}\n", action.time, action.cell.x,
                              action.cell.y, action.direction < 0 ? "left" : "right");
    }

    std::string script;

private:
    float dt_;
    std::optional<ScriptPlayer> own_;
    double quietUntil_ = 0;
    std::optional<Swipe> pending_;  // the last swipe, until it is seen taken or not
    std::vector<Refusal> refusals_;
};

}  // namespace

LevelPlay PlayLevel(Platform::Engine& engine, Platform::HeadlessBackend& backend, float dt,
                    double timeLimit, std::vector<ScriptAction> actions, bool solve) {
    Game::RunningLevel running;
    ScriptPlayer scripted(std::move(actions), LocateCell);
    Solver solver(dt);
    FrameLoop loop(engine, FrameClock::Fixed(dt));
    loop.feedInput = [&](double frameTime) {
        if (!scripted.finished())
            scripted.Feed(backend, frameTime);
        else
            solver.Feed(backend, frameTime);
    };
    loop.afterFrame = [&] {
        Game::LevelController* level = running.get();
        if (level == nullptr) return false;
        const double now = Platform::Time::time();
        if (level->levelState().state != Game::GameState::Game || now >= timeLimit) return false;
        if (solve && solver.Idle()) solver.Look(*level, now);
        return true;
    };
    LevelPlay play;
    play.frames = loop.Run();
    Game::LevelController* level = running.get();
    play.summary = SummaryLine(level, play.frames);
    play.script = std::move(solver.script);
    play.completed = level && level->levelState().state == Game::GameState::LevelComplete;
    play.time = Platform::Time::time();
    return play;
}

std::string SolvedSummary(const std::string& lastLine) {
    return lastLine.starts_with(kSummaryComment) ? lastLine.substr(std::strlen(kSummaryComment))
                                                 : lastLine;
}

int RunSolve(const Options& options) {
    Options levelRun = options;
    levelRun.level = options.solve;
    RunPlan plan = PlanRun(levelRun);
    if (plan.exitCode != 0) return plan.exitCode;
    CatchInterrupts();

    std::unique_ptr<HeadlessRun> run = BootHeadless(options, plan);
    if (!run) return 1;
    Platform::Engine& engine = run->engine;
    LevelPlay play = PlayLevel(engine, run->backend, run->dt, plan.level->timeLimit,
                               std::move(plan.actions), true);
    std::printf("# traffic --headless --level %s --script FILE%s\n", plan.level->path.c_str(),
                options.seed ? fmt::format(" --seed {}", *options.seed).c_str() : "");
    std::printf("%s%s%s\n", play.script.c_str(), kSummaryComment, play.summary.c_str());
    Platform::FlushStandardOutput(nullptr);
    engine.Shutdown();
    Platform::Log::Info("solver: {} after {} s", play.completed ? "solved" : "not solved",
                        play.time);
    return 0;
}

}  // namespace App
