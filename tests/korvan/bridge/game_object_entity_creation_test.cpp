// Binding scene objects to entities: a bound scene, late joiners, authored values, templates,
// initializers, and the ends of entities and objects.
#include "korvan/bridge/game_object_entity_creation.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <vector>

#include "korvan/bridge/bridge_test_support.h"
#include "korvan/bridge/entity_lookups.h"
#include "korvan/bridge/game_object_entity_comp.h"
#include "korvan/bridge/tag_serialized.h"
#include "korvan/bridge/transform_comp.h"
#include "platform/object/ref.h"
#include "platform/resources/instantiate.h"
#include "platform/resources/template.h"

namespace Korvan::Bridge::Testing {
namespace {

using Ecs::Entity;
using Platform::GameObject;
using Platform::Object;
using Platform::Ref;
using Platform::Template;
using Platform::Vector3;
using Creation = GameObjectEntityCreation;

// A computed value: twice the edited speed.
class DoubledSpeedSerialized : public SerializedComponent<SpeedComp> {
public:
    // Binding takes what this returns and not the component field itself, so an edited 3 reaches
    // the entity as 6.
    SpeedComp GetComponent() override { return {component.speed * 2}; }
};

// A script with no part in binding, used to show that unbinding leaves such scripts on the object.
class Note : public Platform::Script {};

// Counts every component of the entity, including those that binding adds itself: an object with
// one authored component counts 3. An entity without an archetype counts 0.
int ComponentCount(Ecs::World& world, Entity e) {
    const Ecs::Archetype* archetype = Ecs::Detail::WorldAccess::PlaceOf(world, e.id.idx).archetype;
    return archetype == nullptr ? 0 : static_cast<int>(archetype->componentIds.size());
}

// The binding happens inside Boot, when the scripts wake, so by the first check the car already
// has its entity.
TEST_F(BridgeTest, ASceneBindsBeforeItsLevelScriptAndKeepsOnlyTheValues) {
    SceneBinder* binder = nullptr;
    GameObject* car = nullptr;
    game.Boot([&] {
        // Made first, yet it wakes after every GameObjectEntity has registered.
        binder = GameObject::Create("Level")->AddScript<SceneBinder>(world.get());
        car = GameObject::Create("Car");
        car->transform()->SetPosition({1, 0, 2});
        car->AddScript<GameObjectEntity>();
        car->AddScript<TagSerialized>()->tagName = "first_move_target";
    });
    // The level object has no GameObjectEntity, so the car alone is counted.
    ASSERT_EQ(binder->bound, 1);
    GameObjectEntity* goe = car->GetScript<GameObjectEntity>();
    const Entity e = goe->entity;
    ASSERT_TRUE(e.IsAlive());
    EXPECT_EQ(ComponentCount(*world, e), 3);
    EXPECT_EQ(e.GetComponent<Ecs::TagComp>().tagHash, Ecs::Tag::Hash("first_move_target"));
    EXPECT_EQ(GetTransform(e), car->transform());
    EXPECT_EQ(GetGameObject(e), car);
    // The waiting list is static and not tied to a world, so an object left in it would be picked
    // up by the next bind call.
    EXPECT_TRUE(GameObjectEntity::spawnedEntities.empty());

    game.Step();
    // The authoring script is gone after the frame, while the GameObjectEntity stays as the link
    // to the entity. The tag must therefore live on in the component, which is checked again
    // below.
    EXPECT_EQ(car->GetScript<TagSerialized>(), nullptr);
    EXPECT_EQ(car->GetScript<GameObjectEntity>(), goe);
    EXPECT_EQ(e.GetComponent<Ecs::TagComp>().tagHash, Ecs::Tag::Hash("first_move_target"));
}

TEST_F(BridgeTest, AnObjectWithSpawnOnAwakeOffJoinsOnceAfterSpawn) {
    SceneBinder* binder = nullptr;
    GameObject* late = nullptr;
    game.Boot([&] {
        binder = GameObject::Create("Level")->AddScript<SceneBinder>(world.get());
        MakeCar("Early", 1);
        late = MakeCar("Late", 2);
        // Both settings are made inside the Boot callback, before the scripts wake; once awake,
        // the object would already have registered itself.
        late->GetScript<GameObjectEntity>()->spawnOnAwake = false;
        late->SetActive(false);
    });
    EXPECT_EQ(binder->bound, 1);
    GameObjectEntity* goe = late->GetScript<GameObjectEntity>();
    EXPECT_TRUE(goe->entity.IsNull());

    // Spawn activates the object and turns spawnOnAwake on, but gives no entity yet. That comes
    // with the next bind call, which must count 1 even though waking and two Spawn calls could
    // each have registered the object.
    goe->Spawn();
    goe->Spawn();  // already waiting: not registered twice
    EXPECT_TRUE(late->activeSelf());
    EXPECT_TRUE(goe->spawnOnAwake);
    ASSERT_EQ(Creation::BindNewGameObjectsToEntities(*world), 1);
    EXPECT_EQ(goe->entity.GetComponent<SpeedComp>().speed, 2);

    // A bound object registering again would get a second entity whose end takes the object.
    const Entity bound = goe->entity;
    goe->Spawn();
    // Nothing was registered, so the bind call has no work and the object keeps the entity it had.
    EXPECT_EQ(Creation::BindNewGameObjectsToEntities(*world), 0);
    EXPECT_EQ(goe->entity, bound);
}

TEST_F(BridgeTest, AuthoredValuesReachTheirComponents) {
    struct Case {
        const char* name;
        std::function<void(GameObject*)> author;
        // When true, the component pool gets an Assign function that adds 100, so an edited 3
        // arrives as 103. This proves that the value goes through the hook and is not copied past
        // it.
        bool assignHook;
        float expected;
    };
    // Each case puts its scripts on a bare object without a GameObjectEntity; BindToEntity
    // supplies that one itself.
    const std::vector<Case> cases = {
        {"edited", [](GameObject* go) { go->AddScript<SpeedSerialized>()->component.speed = 3; },
         false, 3},
        {"computed",
         [](GameObject* go) { go->AddScript<DoubledSpeedSerialized>()->component.speed = 3; },
         false, 6},
        {"two scripts, the later wins",
         [](GameObject* go) {
             go->AddScript<SpeedSerialized>()->component.speed = 3;
             go->AddScript<SpeedSerialized>()->component.speed = 7;
         },
         false, 7},
        {"through the Assign hook",
         [](GameObject* go) { go->AddScript<SpeedSerialized>()->component.speed = 3; }, true, 103},
    };
    game.Boot([] {});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Assign is static, so it is set anew for each case, and the fixture's destructor clears
        // it after the last one. The plus sign turns the lambda into a function pointer, which the
        // conditional needs to find a common type with nullptr.
        Ecs::ComponentPool<SpeedComp>::Assign =
            c.assignHook
                ? +[](SpeedComp& slot, const SpeedComp& value) { slot.speed = value.speed + 100; }
                : nullptr;
        GameObject* go = GameObject::Create(c.name);
        c.author(go);
        const Entity e = Creation::BindToEntity(go, *world);
        ASSERT_TRUE(e.IsAlive());
        EXPECT_EQ(e.GetComponent<SpeedComp>().speed, c.expected);
        // The count is 3 even for the object with two speed scripts: both write to the same
        // component, and the second does not add another.
        EXPECT_EQ(ComponentCount(*world, e), 3);
    }
}

// The root and its child each carry a GameObjectEntity, so one Instantiate call yields two
// entities, of which the plain form returns the root's.
TEST_F(BridgeTest, InstantiatingATemplateWithTwoBoundObjectsBindsBoth) {
    const Template truck("Truck", [] {
        GameObject* root = MakeCar("Truck", 4);
        GameObject* trailer = GameObject::Create("Trailer", root->transform());
        trailer->AddScript<GameObjectEntity>();
        trailer->AddScript<MarkSerialized>()->component.value = 9;
        return root;
    });
    game.Boot([] {});

    const Entity first = Creation::Instantiate(*world, truck);
    ASSERT_TRUE(first.IsAlive());
    GameObject* root = GetGameObject(first);
    EXPECT_EQ(root->name(), "Truck");
    EXPECT_EQ(first.GetComponent<SpeedComp>().speed, 4);
    // The child's entity is not returned by the call, so it is reached through the object tree.
    const Entity trailer =
        root->transform()->GetChild(0)->gameObject()->GetScript<GameObjectEntity>()->entity;
    ASSERT_TRUE(trailer.IsAlive());
    EXPECT_NE(trailer, first);
    EXPECT_EQ(trailer.GetComponent<MarkComp>().value, 9);

    // The array has room for one entity while the template makes two. The call still reports 2,
    // and the single slot gets the root's entity, so a caller must not use the returned count as
    // the number of filled slots.
    std::array<Entity, 1> one{Entity::Null};
    EXPECT_EQ(Creation::Instantiate(*world, truck, one), 2);
    ASSERT_TRUE(one[0].IsAlive());
    EXPECT_EQ(GetGameObject(one[0])->name(), "Truck");

    const Entity placed = Creation::Instantiate(*world, truck, Vector3{5, 0, 1},
                                                Platform::Quaternion::Euler(0, 90, 0));
    EXPECT_EQ(GetTransform(placed)->position(), Vector3(5, 0, 1));
    EXPECT_TRUE(GameObjectEntity::spawnedEntities.empty());
}

// The Plain template builds an object without a GameObjectEntity, so instantiating it registers
// nothing. The counting forms then give 0, the forms that return an entity give null, and the
// array keeps its null.
TEST_F(BridgeTest, BindingWithNothingNewRegisteredGivesZeroOrNull) {
    const Template plain("Plain", [] { return GameObject::Create("Plain"); });
    game.Boot([] {});
    std::array<Entity, 1> one{Entity::Null};
    EXPECT_EQ(Creation::BindNewGameObjectsToEntities(*world), 0);
    EXPECT_TRUE(Creation::BindNewGameObjectsToEntities(*world, 0, true).IsNull());
    EXPECT_EQ(Creation::BindNewGameObjectsToEntities(*world, 0, one, true), 0);
    EXPECT_TRUE(Creation::Instantiate(*world, plain).IsNull());
    EXPECT_EQ(Creation::Instantiate(*world, plain, one), 0);
    EXPECT_TRUE(one[0].IsNull());
}

TEST_F(BridgeTest, AnEntityAndItsObjectEndTogether) {
    const Template car("Car", [] { return MakeCar("Car", 1); });
    game.Boot([] {});

    // The entity first: its object goes at the end of the frame.
    const Entity a = Creation::Instantiate(*world, car);
    Ref<GameObject> aObject = GetGameObject(a);
    // Right after this call the object still exists; it goes in the next step. Code in the same
    // frame can still hold a pointer to it, but not beyond.
    a.Destroy();
    EXPECT_TRUE(aObject);
    game.Step();
    EXPECT_FALSE(aObject);

    // The object first: its entity goes with it.
    const Entity b = Creation::Instantiate(*world, car);
    // Works the other way round: ending the object ends its entity too, with no call on the
    // entity.
    Object::Destroy(GetGameObject(b));
    game.Step();
    EXPECT_FALSE(b.IsAlive());

    // Destroyed inside an iteration: the entity ends when the iteration does, then the object.
    const Entity c = Creation::Instantiate(*world, car);
    Ref<GameObject> cObject = GetGameObject(c);
    // The two earlier cars are dead by now, so the loop meets c alone. It destroys the entity it
    // is visiting, and the entity is dead once the loop returns.
    world->Q().For<SpeedComp>([](Entity& e, SpeedComp&) { e.Destroy(); });
    EXPECT_FALSE(c.IsAlive());
    game.Step();
    EXPECT_FALSE(cObject);
}

TEST_F(BridgeTest, UnbindingKeepsTheObjectAndItsOtherScripts) {
    game.Boot([] {});
    GameObject* go = GameObject::Create("Sign");
    go->AddScript<MarkSerialized>();
    Note* note = go->AddScript<Note>();
    const Entity e = Creation::BindToEntity(go, *world);
    ASSERT_TRUE(e.IsAlive());

    // Unlike Destroy on the entity, this ends the entity and takes the GameObjectEntity off the
    // object, but leaves the object in the scene.
    Creation::UnBindGameObject(e);
    EXPECT_FALSE(e.IsAlive());
    game.Step();
    Ref<GameObject> kept = go;
    EXPECT_TRUE(kept);
    EXPECT_EQ(go->GetScript<GameObjectEntity>(), nullptr);
    EXPECT_EQ(go->GetScript<Note>(), note);

    // Bound again, it is a new entity; the authoring script went with the first binding.
    const Entity again = Creation::BindToEntity(go, *world);
    ASSERT_TRUE(again.IsAlive());
    // The first binding used up the MarkSerialized script, so the new entity has no MarkComp.
    // Values do not survive an unbind and a second bind.
    EXPECT_FALSE(again.HasComponent<MarkComp>());
}

TEST_F(BridgeTest, BindingAnObjectThatAlreadyHasAnEntityKeepsIt) {
    game.Boot([] {});
    GameObject* go = MakeCar("Car", 1);
    const Entity e = Creation::BindNewGameObjectsToEntities(*world, 0, true);
    // The car is already bound, so this call logs an error and returns the existing entity. The
    // object must not end up with a second GameObjectEntity, which the last check counts.
    EXPECT_EQ(Creation::BindToEntity(go, *world), e);
    EXPECT_TRUE(game.log().Contains(Platform::LogLevel::Error, "already has a GameObjectEntity"));
    EXPECT_EQ(go->GetScripts<GameObjectEntity>().size(), 1u);
}

// What an initializer saw of its own entity and of a sibling's.
struct Seen {
    // The starting values are ones the test does not expect, so an initializer that never ran
    // shows up. For nestedBound, -1 means not run and 0 means refused.
    float speed = -1;
    Entity partner = Entity::Null;
    int nestedBound = -1;
    Entity nestedInstance = Entity::Null;
};

class PairInitializer : public GameObjectEntityInitializer {
public:
    PairInitializer(Seen* seen, GameObject* partner) : seen_(seen), partner_(partner) {}

    // Runs during binding and records what is visible at that moment. It then tries both ways to
    // start a binding from inside, and each must be refused without breaking the one in progress.
    void Initialize(Ecs::World& world, Entity entity) override {
        seen_->speed = entity.GetComponent<SpeedComp>().speed;
        // The partner was made after this object, so its entity can be found here only if the
        // whole batch has its entities before the first initializer runs.
        seen_->partner = partner_->GetScript<GameObjectEntity>()->entity;
        seen_->nestedBound = Creation::BindNewGameObjectsToEntities(world);
        seen_->nestedInstance =
            Creation::Instantiate(world, Template("Nested", [] { return MakeCar("Nested", 1); }));
    }

private:
    Seen* seen_;
    GameObject* partner_;
};

TEST_F(BridgeTest, InitializersSeeTheWholeBatchAndCannotBindFromInside) {
    Seen seen;
    GameObject* a = nullptr;
    GameObject* b = nullptr;
    game.Boot([&] {
        GameObject::Create("Level")->AddScript<SceneBinder>(world.get());
        a = MakeCar("A", 1);
        b = MakeCar("B", 2);
        a->AddScript<PairInitializer>(&seen, b);
    });
    EXPECT_EQ(seen.speed, 1);
    ASSERT_TRUE(seen.partner.IsAlive());
    EXPECT_EQ(seen.partner, b->GetScript<GameObjectEntity>()->entity);
    EXPECT_EQ(seen.nestedBound, 0);
    EXPECT_TRUE(seen.nestedInstance.IsNull());
    // One refusal comes from the nested bind call and one from the nested Instantiate.
    EXPECT_EQ(game.log().Count("refused"), 2);
    // The refusal comes before the template builds anything, so no unbound object is left in the
    // scene.
    EXPECT_EQ(GameObject::Find("Nested"), nullptr);
    game.Step();
    // An initializer is removed after the bind, just as the authoring scripts are.
    EXPECT_EQ(a->GetScript<PairInitializer>(), nullptr);
}

// An authoring script that tries to bind while its value is being read.
class BindingMarkSerialized : public SerializedComponent<MarkComp> {
public:
    BindingMarkSerialized(Ecs::World* world, Entity* nested) : world_(world), nested_(nested) {}
    // Binding calls this to read the value, so the nested Instantiate falls in the middle of the
    // outer binding. It yields null, and the 7 is returned as usual.
    MarkComp GetComponent() override {
        *nested_ =
            Creation::Instantiate(*world_, Template("Nested", [] { return MakeCar("Nested", 1); }));
        return MarkComp{7};
    }

private:
    Ecs::World* world_;
    Entity* nested_;
};

class FlagInitializer : public GameObjectEntityInitializer {
public:
    // Writes through a pointer to the test's own flag, since the script itself is gone after the
    // next step and could not be asked then.
    explicit FlagInitializer(bool* ran) : ran_(ran) {}
    void Initialize(Ecs::World&, Entity) override { *ran_ = true; }

private:
    bool* ran_;
};

TEST_F(BridgeTest, BindingFromAnAuthoringScriptIsRefusedAndTheOuterBindingCompletes) {
    game.Boot([] {});
    Entity nested = Entity::Null;
    bool initialized = false;
    GameObject* outer = MakeCar("Outer", 3);
    outer->AddScript<BindingMarkSerialized>(world.get(), &nested);
    outer->AddScript<FlagInitializer>(&initialized);
    GameObject* sibling = MakeCar("Sibling", 4);

    // Both cars are counted: the refused call inside the first must neither stop the batch nor
    // clear its waiting list.
    EXPECT_EQ(Creation::BindNewGameObjectsToEntities(*world), 2);
    EXPECT_TRUE(nested.IsNull());
    EXPECT_EQ(game.log().Count("Instantiate refused"), 1);
    EXPECT_EQ(GameObject::Find("Nested"), nullptr);
    // The outer object got every component and its initializer ran; the sibling too.
    const Entity entity = outer->GetScript<GameObjectEntity>()->entity;
    EXPECT_EQ(entity.GetComponent<MarkComp>().value, 7);
    EXPECT_EQ(entity.GetComponent<SpeedComp>().speed, 3);
    EXPECT_TRUE(initialized);
    EXPECT_EQ(sibling->GetScript<GameObjectEntity>()->entity.GetComponent<SpeedComp>().speed, 4);
    game.Step();
    EXPECT_EQ(outer->GetScript<BindingMarkSerialized>(), nullptr);
    EXPECT_EQ(outer->GetScript<FlagInitializer>(), nullptr);
    EXPECT_EQ(outer->GetScript<SpeedSerialized>(), nullptr);
}

TEST_F(BridgeTest, AnObjectDestroyedBeforeItsBindIsSkipped) {
    game.Boot([] {});
    GameObject* gone = MakeCar("Gone", 1);
    GameObject* kept = MakeCar("Kept", 2);
    // The object ends at once, while it is still waiting to be bound, so the bind call meets an
    // entry whose object is gone.
    Object::DestroyImmediate(gone);
    std::array<Entity, 2> both{Entity::Null, Entity::Null};
    EXPECT_EQ(Creation::BindNewGameObjectsToEntities(*world, 0, both, true), 1);
    // The skipped object leaves no gap: the kept one takes slot 0 and slot 1 stays null.
    EXPECT_EQ(both[0], kept->GetScript<GameObjectEntity>()->entity);
    EXPECT_TRUE(both[1].IsNull());
    EXPECT_TRUE(GameObjectEntity::spawnedEntities.empty());
}

TEST_F(BridgeTest, AForgottenWorldIsNotTouchedWhenItsObjectsEnd) {
    game.Boot([] {});
    // A world of its own, because this one has to be deleted while its object lives on and the
    // fixture's world stays.
    auto level = std::make_unique<Ecs::World>(8);
    GameObject* go = MakeCar("Car", 1);
    GameObjectEntity* goe = go->GetScript<GameObjectEntity>();
    Creation::BindNewGameObjectsToEntities(*level);
    // Must come before the world is deleted. It clears the entity held by the object, so that the
    // object's later end has no world to call into.
    Creation::ForgetWorld(*level);
    level.reset();
    EXPECT_TRUE(goe->entity.IsNull());
    Object::Destroy(go);
    game.Step();  // the object's end must not reach the deleted world
}

TEST_F(BridgeTest, NotesNameWhatAnObjectStandsFor) {
    const Template tagged("Tagged", [] {
        GameObject* go = GameObject::Create("Tagged");
        go->AddScript<GameObjectEntity>();
        go->AddScript<TagSerialized>()->tagName = "swipe_1";
        return go;
    });
    game.Boot([] {});
    Platform::InstantiateOptions off;
    // An inactive copy does not wake, so its GameObjectEntity has not registered and its authoring
    // script is still there to be read.
    off.active = false;
    // Not woken yet: read from the authoring script.
    GameObject* recipe = Platform::Instantiate(tagged, off);
    EXPECT_EQ(recipe->GetScript<GameObjectEntity>()->CH_Note(), "swipe_1");

    recipe->SetActive(true);
    GameObjectEntity* goe = recipe->GetScript<GameObjectEntity>();
    // Activating the object wakes it, but there is no entity until the bind call. In between the
    // note reads DEAD, and after binding it shows the tag name again.
    EXPECT_EQ(goe->CH_Note(), "DEAD");
    Creation::BindNewGameObjectsToEntities(*world);
    EXPECT_EQ(goe->CH_Note(), "swipe_1");

    const Entity plain = Creation::BindToEntity(GameObject::Create("Plain"), *world);
    // An object without a tag has no note at all, which differs from an empty text.
    EXPECT_EQ(GetGameObject(plain)->GetScript<GameObjectEntity>()->CH_Note(), std::nullopt);
}

}  // namespace
}  // namespace Korvan::Bridge::Testing
