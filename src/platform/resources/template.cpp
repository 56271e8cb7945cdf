// Template ids and the raw build.
#include "platform/resources/template.h"

namespace Platform {
namespace {

// Never reset: templates are often program-wide constants that outlive any test.
int NextTemplateId() {
    static int next = 0;
    return ++next;
}

}  // namespace

Template::Template(std::string name, Builder builder)
    : name_(std::move(name)),
      id_(NextTemplateId()),
      builder_(std::make_shared<const Builder>(std::move(builder))) {}

GameObject* Template::Build() const {
    return valid() ? (*builder_)() : nullptr;
}

}  // namespace Platform
