// The entity-component core in one include: entities and the world, component registration,
// filters, systems and the command buffer.
//
// Set-up, once per program: every module registers its component types in a fixed order,
//     Korvan::Ecs::RegisterComponents();  ComponentIdManager::Register<CarComp>(); ...
// then the first World initialises the ids ("Number of Components:" in the log).
// Per level: World world(64); SystemManager systems(world); world.Inject(&levelState);
// Per frame: systems.Get<CarSystem>().Update(); inside, Q().For<A, B>(callback).
#pragma once

#include "korvan/ecs/archetype.h"
#include "korvan/ecs/archetype_map.h"
#include "korvan/ecs/bit_set.h"
#include "korvan/ecs/component.h"
#include "korvan/ecs/component_id_manager.h"
#include "korvan/ecs/component_mask.h"
#include "korvan/ecs/component_pool.h"
#include "korvan/ecs/ecs_module.h"
#include "korvan/ecs/entity.h"
#include "korvan/ecs/entity_command_buffer.h"
#include "korvan/ecs/entity_data.h"
#include "korvan/ecs/filter.h"
#include "korvan/ecs/query.h"
#include "korvan/ecs/system_base.h"
#include "korvan/ecs/system_manager.h"
#include "korvan/ecs/tag.h"
#include "korvan/ecs/world.h"
