// The sign-up lists of the program-wide resets, one per part, in sign-up order.
#include "platform/app/program_state.h"

#include <array>
#include <vector>

namespace Platform {
namespace {

using Reset = void (*)();

// Built on first use: sign-ups run while the program's statics are initialised, in any order.
std::vector<Reset>& List(ProgramState::Part part) {
    static std::array<std::vector<Reset>, 3> lists;
    return lists[static_cast<std::size_t>(part)];
}

void RunAll(ProgramState::Part part) {
    for (Reset reset : List(part)) reset();
}

}  // namespace

ProgramState::SignUp::SignUp(Part part, void (*reset)()) {
    List(part).push_back(reset);
}

void ProgramState::ResetEngine() {
    RunAll(Part::Objects);
    RunAll(Part::Engine);
}

void ProgramState::ResetFramework() {
    RunAll(Part::Framework);
}

int ProgramState::SignedUp(Part part) {
    return static_cast<int>(List(part).size());
}

}  // namespace Platform
