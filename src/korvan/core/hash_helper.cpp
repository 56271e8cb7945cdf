// The hash table, and its sign-up for the program-start reset.
#include "korvan/core/hash_helper.h"

#include "platform/app/program_state.h"

namespace Korvan::Core {

std::unordered_map<std::string, int> HashHelper::hashes;

namespace {
const Platform::ProgramState::SignUp kHashesSignUp{Platform::ProgramState::Part::Framework,
                                                   &HashHelper::Reset};
}  // namespace

}  // namespace Korvan::Core
