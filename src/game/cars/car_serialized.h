// CarSerialized: the authoring script of CarComp on the car templates.
#pragma once

#include "game/cars/car_comp.h"
#include "korvan/bridge/serialized_component.h"

namespace Game {

class CarSerialized : public Korvan::Bridge::SerializedComponent<CarComp> {};

}  // namespace Game
