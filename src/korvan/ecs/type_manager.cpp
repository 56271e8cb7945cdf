// Short type names read from the compiler's description of a function template.
#include "korvan/ecs/type_manager.h"

namespace Korvan::Ecs {

std::string_view ShortTypeName(std::string_view prettyFunction) {
    // GCC: "... [with T = Game::CarComp; ...]"; Clang: "... [T = Game::CarComp]".
    std::size_t start = prettyFunction.find("T = ");
    if (start == std::string_view::npos) return prettyFunction;
    start += 4;
    int depth = 0;
    std::size_t end = start;
    std::size_t nameStart = start;
    for (; end < prettyFunction.size(); ++end) {
        const char c = prettyFunction[end];
        if (c == '<' || c == '(') ++depth;
        if (c == '>' || c == ')') --depth;
        if (depth == 0 && (c == ';' || c == ']')) break;
        if (depth == 0 && c == ':' && end + 1 < prettyFunction.size() &&
            prettyFunction[end + 1] == ':')
            nameStart = end + 2;
    }
    return prettyFunction.substr(nameStart, end - nameStart);
}

}  // namespace Korvan::Ecs
