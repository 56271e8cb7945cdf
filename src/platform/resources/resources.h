// Resources: templates by name, as the game loads them (Resources::Load("ServiceProvider")).
//
//   Resources::Register(Template("ServiceProvider", BuildServiceProvider));
//   if (const Template* tpl = Resources::Load("ServiceProvider")) Instantiate(*tpl);
#pragma once

#include <string>
#include <string_view>

#include "platform/resources/template.h"

namespace Platform {

class Resources {
public:
    // A second template under the same name replaces the first, with a warning.
    static void Register(Template tpl);
    // Null when nothing is registered under the name.
    static const Template* Load(std::string_view name);
    static void Clear();
};

}  // namespace Platform
