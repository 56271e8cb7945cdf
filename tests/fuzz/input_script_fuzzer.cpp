// Input scripts from arbitrary bytes: refused with a line number, or a list of actions in time
// order with finite times and positions.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "app/input_script.h"
#include "require.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const App::ParsedScript script = App::ParseInputScript(text);
    if (!script.ok()) {
        Require(script.error.starts_with("line ") && script.actions.empty());
        return 0;
    }
    double last = 0;
    for (const App::ScriptAction& a : script.actions) {
        Require(std::isfinite(a.time) && a.time >= last && a.line >= 1);
        Require(std::isfinite(a.position.x) && std::isfinite(a.position.y));
        if (a.kind == App::ScriptAction::Kind::Swipe)
            Require(a.direction == -1 || a.direction == 1);
        if (a.kind == App::ScriptAction::Kind::Press) Require(!a.label.empty());
        last = a.time;
    }
    return 0;
}
