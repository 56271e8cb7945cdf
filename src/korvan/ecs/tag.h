// Tag numbers for tag names, handed out 1, 2, 3, ... in order of first use, and the component
// that carries an entity's tag for tagged filters.
//
//   const int target = Tag::Hash("first_move_target");         // the same number every time
//   world.CreateEntity(TagComp{target}, Speed{0});
//   world.Q(target).For<Speed>([](Speed& s) { s.value = 1; });  // only the tagged ones
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Korvan::Ecs {

struct TagComp {
    int tagHash = 0;
};

class Tag {
public:
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const {
            return std::hash<std::string_view>{}(name);
        }
    };

    // Looked up by string_view without building a string, so per-frame lookups stay free.
    static inline std::unordered_map<std::string, int, NameHash, std::equal_to<>> tagNameToTagHash;
    static inline std::unordered_map<int, std::string> tagHashToTagName;
    static inline int tagCounter = 1;

    static int Hash(std::string_view tagName);
    // Only numbers given out by Hash are valid.
    static const std::string& TagHashToTagName(int hash);
    // Program-start hook.
    static void Reset();
};

}  // namespace Korvan::Ecs
