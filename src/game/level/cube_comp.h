// CubeComp: marks a plain cube placed in a scene (a block of scenery or a stand-in while a
// layout is built), so that filters can find it; it carries no data of its own.
#pragma once

namespace Game {

struct CubeComp {};

}  // namespace Game
