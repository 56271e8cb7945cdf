// Routines as a list in start order; each holds its stack of nested enumerators.
#include "platform/routine/scheduler.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <vector>

#include "platform/app/program_state.h"
#include "platform/log/log.h"
#include "platform/object/script.h"

namespace Platform {
namespace {

struct Running {
    int id = 0;
    const Script* owner = nullptr;
    Enumerator root;
    // Nested routines being run, innermost last; owned by their parents' frames.
    std::vector<Enumerator*> nested;
    bool finished = false;
    // Inside MoveNext: its frame must not be freed, whatever it asks for.
    bool busy = false;
};

struct State {
    std::vector<std::unique_ptr<Running>> routines;
    int nextId = 1;
    int stepping = 0;
};

State& state() {
    static State s;
    return s;
}

// Runs the routine to its next pause; marks it finished when it ends or fails.
void Advance(Running& r) {
    r.busy = true;
    while (!r.finished) {
        Enumerator* top = r.nested.empty() ? &r.root : r.nested.back();
        bool paused = false;
        try {
            paused = top->MoveNext();
        } catch (const std::exception& e) {
            Log::Error("A routine of '{0}' failed and stopped: {1}", r.owner->name(), e.what());
            r.finished = true;
            break;
        } catch (...) {
            Log::Error("A routine of '{0}' failed and stopped", r.owner->name());
            r.finished = true;
            break;
        }
        if (r.finished) break;  // stopped from inside
        if (!paused) {
            if (r.nested.empty()) {
                r.finished = true;
            } else {
                r.nested.pop_back();  // the outer one resumes in this same step
            }
            continue;
        }
        const Yielded& yielded = top->Current();
        if (yielded.isNested()) {
            r.nested.push_back(yielded.nested);
            continue;
        }
        break;
    }
    r.busy = false;
}

}  // namespace

Coroutine RoutineScheduler::Start(Script& owner, Enumerator routine) {
    State& s = state();
    auto running = std::make_unique<Running>();
    running->id = s.nextId++;
    running->owner = &owner;
    running->root = std::move(routine);
    Running& r = *running;
    s.routines.push_back(std::move(running));
    Advance(r);
    Coroutine handle{r.id};
    if (s.stepping == 0) Compact();
    return handle;
}

void RoutineScheduler::Stop(Coroutine routine) {
    if (!routine) return;
    for (auto& r : state().routines) {
        if (r->id == routine.id) r->finished = true;
    }
    if (state().stepping == 0) Compact();
}

void RoutineScheduler::StopAll(const Script& owner) {
    for (auto& r : state().routines) {
        if (r->owner == &owner) r->finished = true;
    }
    if (state().stepping == 0) Compact();
}

void RoutineScheduler::StepAll() {
    State& s = state();
    ++s.stepping;
    // Those started during this step wait for the next one.
    std::size_t count = s.routines.size();
    for (std::size_t i = 0; i < count; ++i) {
        Running& r = *s.routines[i];
        if (!r.finished && !r.busy) Advance(r);
    }
    --s.stepping;
    if (s.stepping == 0) Compact();
}

void RoutineScheduler::Compact() {
    std::erase_if(state().routines,
                  [](const std::unique_ptr<Running>& r) { return r->finished && !r->busy; });
}

void RoutineScheduler::Reset() {
    State& s = state();
    Compact();
    for (auto& r : s.routines) r->finished = true;
    Compact();
    s.nextId = 1;
}

namespace {
const ProgramState::SignUp kRoutinesSignUp{ProgramState::Part::Objects, &RoutineScheduler::Reset};
}  // namespace

}  // namespace Platform
