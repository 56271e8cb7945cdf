// The two hook lists, kept sorted by order and then by registration.
#include "platform/app/startup_hooks.h"

#include <algorithm>
#include <vector>

#include "platform/app/program_state.h"

namespace Platform {
namespace {

struct Hook {
    int order;
    std::function<void()> run;
};

std::vector<Hook>& beforeHooks() {
    static std::vector<Hook> hooks;
    return hooks;
}
std::vector<Hook>& afterHooks() {
    static std::vector<Hook> hooks;
    return hooks;
}

void Add(std::vector<Hook>& hooks, int order, std::function<void()> run) {
    auto at = std::upper_bound(hooks.begin(), hooks.end(), order,
                               [](int o, const Hook& h) { return o < h.order; });
    hooks.insert(at, Hook{order, std::move(run)});
}

void RunAll(const std::vector<Hook>& hooks) {
    // A copy: a hook may register further hooks, which wait for the next boot.
    std::vector<Hook> snapshot = hooks;
    for (const Hook& hook : snapshot) hook.run();
}

}  // namespace

void StartupHooks::BeforeFirstSceneLoad(int order, std::function<void()> hook) {
    Add(beforeHooks(), order, std::move(hook));
}
void StartupHooks::AfterFirstSceneLoad(int order, std::function<void()> hook) {
    Add(afterHooks(), order, std::move(hook));
}
void StartupHooks::RunBeforeFirstSceneLoad() {
    RunAll(beforeHooks());
}
void StartupHooks::RunAfterFirstSceneLoad() {
    RunAll(afterHooks());
}
void StartupHooks::Reset() {
    beforeHooks().clear();
    afterHooks().clear();
}

namespace {
const ProgramState::SignUp kHooksSignUp{ProgramState::Part::Engine, &StartupHooks::Reset};
}  // namespace

}  // namespace Platform
