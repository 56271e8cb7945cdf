// KorLast: the last element of a list, for the many "latest one" lookups.
//
//   const Wave& latest = KorLast(waves);      // waves.back(), by the name the game uses
#pragma once

namespace Korvan::Core {

// An empty list fails with the list's own index error (std::out_of_range), in every build.
template <class List>
decltype(auto) KorLast(List& list) {
    return list.at(list.size() - 1);
}

}  // namespace Korvan::Core
