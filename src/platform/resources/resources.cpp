// The name -> template table.
#include "platform/resources/resources.h"

#include <map>

#include "platform/app/program_state.h"
#include "platform/log/log.h"

namespace Platform {
namespace {

// Keeps the registered templates in one map that is created on first use, so other static
// initializers can register in whatever order they run. Load returns a pointer into the map: it
// lasts until Clear, and registering the name again changes the template it points to.
std::map<std::string, Template, std::less<>>& table() {
    static std::map<std::string, Template, std::less<>> templates;
    return templates;
}

}  // namespace

void Resources::Register(Template tpl) {
    auto& templates = table();
    if (templates.contains(tpl.name())) {
        Log::Warning("Resources: '{0}' registered again; the newer template replaces it",
                     tpl.name());
    }
    // Copied out first, so the key doesn't depend on a template being moved from.
    std::string name = tpl.name();
    templates.insert_or_assign(std::move(name), std::move(tpl));
}

const Template* Resources::Load(std::string_view name) {
    auto& templates = table();
    auto it = templates.find(name);
    return it == templates.end() ? nullptr : &it->second;
}

void Resources::Clear() {
    table().clear();
}

namespace {
const ProgramState::SignUp kResourcesSignUp{ProgramState::Part::Engine, &Resources::Clear};
}  // namespace

}  // namespace Platform
