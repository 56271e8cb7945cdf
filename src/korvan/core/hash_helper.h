// HashHelper: the program-wide table of string hashes, emptied at program start.
//
//   HashHelper::hashes.clear();               // what the program-start reset does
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
