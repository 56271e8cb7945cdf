// FakeRoadComp: marks a piece of the road decoration that scrolls under the grid.
#pragma once

namespace Game {

struct FakeRoadComp {};

}  // namespace Game
