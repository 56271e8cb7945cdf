// Finding a template by the id an object carries, in a booted scene.
#include "korvan/save/prefab_look_up_mono.h"

#include <gtest/gtest.h>

#include "korvan/save/prefab_id_mono.h"
#include "platform/object/game_object.h"
#include "platform/resources/instantiate.h"
#include "support/headless_game.h"

using Korvan::Save::PrefabIdMono;
using Korvan::Save::PrefabLookUpMono;
using Platform::GameObject;
using Platform::Template;

// Two templates are registered so that a lookup ignoring the id would show. The marker carries
// "truck", and the object built from the template found under that id must be the truck.
TEST(PrefabLookUp, TheIdOnAnObjectNamesTheTemplateToBuild) {
    TestSupport::HeadlessGame game;
    ASSERT_TRUE(game.Boot([] {
        // Boot() runs this as the scene's content, so the objects exist by the time the test looks
        // them up by name.
        auto* lookUp = GameObject::Create("Prefabs")->AddScript<PrefabLookUpMono>();
        lookUp->prefabDictionary.Set("car",
                                     Template("Car", [] { return GameObject::Create("Car"); }));
        lookUp->prefabDictionary.Set("truck",
                                     Template("Truck", [] { return GameObject::Create("Truck"); }));
        GameObject::Create("Marker")->AddScript<PrefabIdMono>()->id = "truck";
    }));

    auto* lookUp = GameObject::Find("Prefabs")->GetScript<PrefabLookUpMono>();
    const std::string& id = GameObject::Find("Marker")->GetScript<PrefabIdMono>()->id;
    GameObject* built = Platform::Instantiate(lookUp->GetPrefab(id));
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(built->name(), "Truck");
    // The other key is checked on the template's own name, without building an object from it.
    EXPECT_EQ(lookUp->GetPrefab("car").name(), "Car");
}
