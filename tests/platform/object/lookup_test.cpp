// Finding scripts on an object, its ancestors, its children, and by type in the loaded scenes.
#include <gtest/gtest.h>

#include "platform/object/script.h"
#include "platform/scene/find_objects.h"
#include "support/headless_game.h"

using namespace Platform;
using LookupTest = TestSupport::GameTest;

namespace {

// SpecialMarker derives from Marker so that a search for the base can be told from a search for
// the exact type.
struct Marker : Script {};
struct SpecialMarker : Marker {};
struct Other : Script {};

}  // namespace

TEST_F(LookupTest, ScriptsOnAnObjectItsAncestorsAndItsChildren) {
    GameObject *root = nullptr, *child = nullptr, *grandchild = nullptr, *sibling = nullptr;
    game.Boot([&] {
        root = GameObject::Create("Root");
        Marker* rootMarker = root->AddScript<Marker>();
        root->AddScript<Other>();
        child = GameObject::Create("Child", root->transform());
        child->AddScript<SpecialMarker>();
        grandchild = GameObject::Create("Grandchild", child->transform());
        grandchild->AddScript<Marker>();
        sibling = GameObject::Create("Sibling", root->transform());
        sibling->AddScript<Marker>();
        EXPECT_EQ(root->GetScript<Marker>(), rootMarker);
    });

    EXPECT_NE(child->GetScript<Marker>(), nullptr);  // a derived type counts
    EXPECT_EQ(child->GetScript<Other>(), nullptr);
    EXPECT_EQ(root->GetScripts<Script>().size(), 2u);
    // The upward search starts at the object itself and stops at the nearest match: the grandchild
    // finds its own Marker, but has to climb to the child for SpecialMarker and to the root for
    // Other.
    EXPECT_EQ(grandchild->GetScriptInParent<SpecialMarker>(), child->GetScript<SpecialMarker>());
    EXPECT_EQ(grandchild->GetScriptInParent<Marker>(), grandchild->GetScript<Marker>());
    EXPECT_EQ(grandchild->GetScriptInParent<Other>(), root->GetScript<Other>());

    auto names = [](const std::vector<Marker*>& found) {
        std::string out;
        for (Marker* m : found) out += m->name() + " ";
        return out;
    };
    // The walk goes depth first and includes the starting object, so Grandchild comes before
    // Sibling although it lies deeper.
    EXPECT_EQ(names(root->GetScriptsInChildren<Marker>()), "Root Child Grandchild Sibling ");

    // Hides the grandchild as well, since its parent is now inactive. Passing true brings both
    // back in the same order.
    child->SetActive(false);
    EXPECT_EQ(names(root->GetScriptsInChildren<Marker>()), "Root Sibling ");
    EXPECT_EQ(names(root->GetScriptsInChildren<Marker>(true)), "Root Child Grandchild Sibling ");
    // Inactive objects are passed over on the way up.
    EXPECT_EQ(grandchild->GetScriptInParent<Marker>(), root->GetScript<Marker>());
    EXPECT_EQ(grandchild->GetScriptInParent<Marker>(true), grandchild->GetScript<Marker>());
    // The only SpecialMarker sits on the inactive child, so it is found only when inactive objects
    // are included.
    EXPECT_EQ(root->GetScriptInChildren<SpecialMarker>(), nullptr);
    EXPECT_NE(root->GetScriptInChildren<SpecialMarker>(true), nullptr);
}

TEST_F(LookupTest, FindingByTypeAndNameCoversActiveAndKeptObjects) {
    GameObject* hidden = nullptr;
    game.Boot([&] {
        GameObject* kept = GameObject::Create("Kept");
        kept->AddScript<Marker>();
        // Kept must still be found by type after being marked to outlive its scene.
        DontDestroyOnLoad(kept);
        hidden = GameObject::Create("Hidden");
        hidden->AddScript<SpecialMarker>();
        hidden->SetActive(false);
        GameObject::Create("Plain")->AddScript<Marker>();
    });
    // Kept and Plain both match; the single search is expected to return Kept.
    EXPECT_EQ(FindObjectOfType<Marker>()->name(), "Kept");
    EXPECT_EQ(FindObjectsOfType<Marker>().size(), 2u);
    // The third match is the hidden SpecialMarker, counted through its base type.
    EXPECT_EQ(FindObjectsOfType<Marker>(true).size(), 3u);
    EXPECT_EQ(FindObjectOfType<SpecialMarker>(), nullptr);
    EXPECT_EQ(FindObjectOfType<SpecialMarker>(true), hidden->GetScript<SpecialMarker>());
    EXPECT_EQ(FindObjectOfType<Other>(), nullptr);
    EXPECT_EQ(GameObject::Find("Plain")->name(), "Plain");
    EXPECT_EQ(GameObject::Find("Hidden"), nullptr);
}
