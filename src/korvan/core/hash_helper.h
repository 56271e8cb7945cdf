// HashHelper: the program-wide table of string hashes, emptied at program start.
#pragma once

#include <string>
#include <unordered_map>

namespace Korvan::Core {

struct HashHelper {
    static std::unordered_map<std::string, int> hashes;

    // Program-start hook.
    static void Reset() { hashes.clear(); }
};

}  // namespace Korvan::Core
