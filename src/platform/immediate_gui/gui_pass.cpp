// The GUI pass: registrations and the per-frame run.
#include "platform/immediate_gui/gui_pass.h"

#include <string>
#include <utility>

#include "platform/app/program_state.h"
#include "platform/immediate_gui/gui.h"
#include "platform/log/log.h"
#include "platform/object/ref.h"
#include "platform/object/script.h"

namespace Platform {
namespace {

struct Pass {
    Event<> calls;
    int running = 0;
};

Pass& pass() {
    static Pass p;
    return p;
}

}  // namespace

EventToken GuiPass::Add(Script& owner, std::function<void()> onGui) {
    if (!onGui) return 0;
    Ref<Script> ref(&owner);
    return pass().calls.Subscribe([ref, call = std::move(onGui)] {
        Script* script = ref.get();
        if (!script || !script->alive() || !script->isActiveAndEnabled()) return;
        Gui::ResetState();
        call();
        if (Gui::areaDepth() > 0) {
            // The call may have destroyed its own script.
            Log::Warning("OnGUI of '{0}' left {1} area(s) open",
                         ref ? ref->name() : std::string("a destroyed script"), Gui::areaDepth());
        }
        Gui::ResetState();
    });
}

void GuiPass::Remove(EventToken token) {
    pass().calls.Unsubscribe(token);
}

int GuiPass::count() {
    return pass().calls.Count();
}

void GuiPass::Run() {
    Pass& p = pass();
    ++p.running;
    struct Leave {
        Pass& p;
        ~Leave() { --p.running; }
    } leave{p};
    p.calls.Invoke();
}

bool GuiPass::running() {
    return pass().running > 0;
}

void GuiPass::Reset() {
    pass().calls.Clear();
    Gui::ResetState();
}

namespace {
const ProgramState::SignUp kGuiPassSignUp{ProgramState::Part::Engine, &GuiPass::Reset};
}  // namespace

}  // namespace Platform
