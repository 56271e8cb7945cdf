// Assigns the component ids from the registered type list and names them for diagnostics.
#include "korvan/ecs/component_id_manager.h"

#include <cstdio>
#include <cstdlib>

#include "korvan/ecs/bit_set.h"
#include "platform/app/program_state.h"
#include "platform/log/log.h"

namespace Korvan::Ecs {

// Turns the registered type list into dense ids and answers lookups by id. Init gives the type at
// index k the id k + 1 and writes it through the type's id pointer; the count and the lookups call
// Init first, so the earliest of them closes registration to new types. Reset returns to the
// uninitialised state, and the next Init numbers the types again. Separately, types used in code
// are listed at start-up and compared with the registered ones by key.
void ComponentIdManager::Init() {
    if (numberOfComponents != -1) return;
    const std::vector<ComponentTypeInfo>& types = TypeManager::GetComponentTypes();
    const int n = static_cast<int>(types.size());
    // The extra 1 is for the unused id 0: 255 types need 256 bits, exactly 8 words, while 256
    // types would need a ninth.
    KORVAN_ASSERT(BitSetFactory::NumberOfSetsFor(n + 1) <= BitSet::kMaxSets,
                  "more component types than a bit set can hold");
    Platform::Log::Info("Number of Components:{}", n);
    idToType.assign(types.begin(), types.end());
    idToCompPoolType.clear();
    numberOfComponents = n + 1;
    for (int k = 0; k < n; ++k) {
        idToCompPoolType.push_back(types[static_cast<std::size_t>(k)].createPool);
        *types[static_cast<std::size_t>(k)].id = k + 1;
    }
    // The word count follows the number of types.
    BitSetFactory::singleMaskLength = -1;
}

int ComponentIdManager::NumberOfComponents() {
    Init();
    return numberOfComponents;
}

const ComponentTypeInfo& ComponentIdManager::GetComponentType(int componentId) {
    Init();
    KORVAN_ASSERT(componentId >= 1 && componentId < numberOfComponents, "unknown component id");
    // Id 1 sits at index 0. The reference lasts only until Reset clears the table.
    return idToType[static_cast<std::size_t>(componentId - 1)];
}

CreatePoolFunction ComponentIdManager::GetComponentPoolType(int componentId) {
    Init();
    KORVAN_ASSERT(componentId >= 1 && componentId < numberOfComponents, "unknown component id");
    return idToCompPoolType[static_cast<std::size_t>(componentId - 1)];
}

std::string ComponentIdManager::GetComponentNames(std::span<const int> componentIds) {
    std::string names;
    for (int id : componentIds) {
        names += GetComponentType(id).name;
        names += ',';
    }
    return names;
}

namespace Detail {

// A function-local static is built on the first call, so start-up initialisers in other source
// files can add to the list in any order.
std::vector<UsedComponentType>& UsedComponentTypes() {
    static std::vector<UsedComponentType> types;
    return types;
}

// Returns a value only so that a static member's initialiser can make the call.
bool ListUsedComponentType(std::string_view (*name)(), TypeKey key) {
    UsedComponentTypes().push_back({name, key});
    return true;
}

void UnregisteredComponentType(std::string_view name) {
    std::fprintf(stderr,
                 "component type %.*s used but not registered: call "
                 "ComponentIdManager::Register<T>() from its module's RegisterComponents()\n",
                 static_cast<int>(name.size()), name.data());
    std::abort();
}

}  // namespace Detail

// Does not call Init, so asking leaves registration open.
std::vector<std::string> ComponentIdManager::UnregisteredUsedTypes() {
    std::vector<std::string> missing;
    for (const Detail::UsedComponentType& used : Detail::UsedComponentTypes()) {
        bool registered = false;
        for (const ComponentTypeInfo& info : TypeManager::components)
            registered = registered || info.key == used.key;
        if (!registered) missing.emplace_back(used.name());
    }
    return missing;
}

// Leaves the type list and each type's stored id alone; the next Init overwrites the ids.
void ComponentIdManager::Reset() {
    numberOfComponents = -1;
    // Else bit sets made before the next Init keep the last run's word count.
    BitSetFactory::singleMaskLength = -1;
    idToType.clear();
    idToCompPoolType.clear();
}

namespace {
const Platform::ProgramState::SignUp kRegistrySignUp{Platform::ProgramState::Part::Framework,
                                                     &ComponentIdManager::Reset};
}  // namespace

}  // namespace Korvan::Ecs
