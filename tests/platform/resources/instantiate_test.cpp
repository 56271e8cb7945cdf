// Templates as recipes: Instantiate at a pose, under a parent, inactive; Resources by name.
#include "platform/resources/instantiate.h"

#include <gtest/gtest.h>

#include "platform/object/script.h"
#include "platform/resources/resources.h"
#include "platform/scene/scene_manager.h"
#include "support/headless_game.h"
#include "support/traced_script.h"

using namespace Platform;
using InstantiateTest = TestSupport::GameTest;
using TestSupport::Trace;
using TestSupport::Traced;

namespace {

// A car whose wheel wakes first (-1000), and which notes where it stood when it woke.
Template CarTemplate(Trace* trace, std::vector<Vector3>* wokeAt) {
    // The lambda holds raw pointers, so trace and wokeAt must outlive any use of the template. It
    // builds the car at the origin; a pose or parent is up to the Instantiate call.
    return Template("Car", [trace, wokeAt] {
        GameObject* car = GameObject::Create("Car");
        car->AddScript<Traced<>>(trace, "Car", TestSupport::kAwake);
        car->AddScript<TestSupport::Hooks>(nullptr, nullptr, [wokeAt](TestSupport::Hooks& self) {
            wokeAt->push_back(self.transform()->position());
        });
        GameObject::Create("Wheel", car->transform())
            ->AddScript<Traced<-1000>>(trace, "Wheel", TestSupport::kAwake);
        return car;
    });
}

}  // namespace

TEST_F(InstantiateTest, TheTreeWakesBeforeInstantiateReturnsWhereItWasPut) {
    Trace trace;
    std::vector<Vector3> wokeAt;
    Template car = CarTemplate(&trace, &wokeAt);
    game.Boot([] { GameObject::Create("Road")->transform()->SetPosition({10, 0, 0}); });

    GameObject* a = Instantiate(car, Vector3{1, 2, 3}, Quaternion::Euler(0, 90, 0));
    ASSERT_NE(a, nullptr);
    // The wheel is created after the car's scripts but wakes before them, because its order is
    // -1000.
    EXPECT_EQ(trace.Joined(), "Wheel.Awake Car.Awake");
    // The recipe never sets a position, so seeing (1, 2, 3) during the wake-up proves the pose was
    // applied before Awake ran.
    EXPECT_EQ(wokeAt, (std::vector<Vector3>{{1, 2, 3}}));
    EXPECT_EQ(a->transform()->childCount(), 1);

    Transform* road = GameObject::Find("Road")->transform();
    GameObject* b = Instantiate(car, road);  // the recipe's pose, local to the parent
    EXPECT_EQ(b->transform()->parent(), road);
    // The recipe leaves the root at local (0, 0, 0), which under the road at (10, 0, 0) is world
    // (10, 0, 0).
    EXPECT_EQ(b->transform()->position(), Vector3(10, 0, 0));
    EXPECT_EQ(b->scene(), SceneManager::GetActiveScene());

    trace.Clear();
    InstantiateOptions inactive;
    // An inactive tree is built without waking. SetActive(true) later wakes it in the same order
    // as an active one.
    inactive.active = false;
    GameObject* c = Instantiate(car, inactive);
    EXPECT_EQ(trace.Joined(), "");
    EXPECT_FALSE(c->activeSelf());
    c->SetActive(true);
    EXPECT_EQ(trace.Joined(), "Wheel.Awake Car.Awake");
}

TEST_F(InstantiateTest, DuringASceneBuildTheTreeWakesWithTheScene) {
    Trace trace;
    std::vector<Vector3> wokeAt;
    Template car = CarTemplate(&trace, &wokeAt);
    game.Boot([&] {
        GameObject::Create("Controller")
            ->AddScript<Traced<>>(&trace, "Controller", TestSupport::kAwake);
        Instantiate(car);
        // Inside the build callback Instantiate returns before its tree wakes, unlike a call made
        // after Boot.
        EXPECT_EQ(trace.Joined(), "");
    });
    // Ordering spans the whole scene: the wheel's -1000 puts it ahead of the controller, though
    // that was created first. Controller and Car share the default order and wake in creation
    // order.
    EXPECT_EQ(trace.Joined(), "Wheel.Awake Controller.Awake Car.Awake");
}

TEST_F(InstantiateTest, ResourcesFindTemplatesByName) {
    Trace trace;
    std::vector<Vector3> wokeAt;
    Template car = CarTemplate(&trace, &wokeAt);
    Template copy = car;
    EXPECT_EQ(copy.id(), car.id());  // one recipe
    Template other("Other", [] { return GameObject::Create("Other"); });
    EXPECT_NE(other.id(), car.id());

    Resources::Register(car);
    Resources::Register(other);
    ASSERT_NE(Resources::Load("Car"), nullptr);
    EXPECT_EQ(Resources::Load("Car")->id(), car.id());
    EXPECT_EQ(Resources::Load("Missing"), nullptr);
    // The second registration under a name wins, with a warning. Its object is called Car2 so that
    // the Instantiate below shows which recipe was used.
    Resources::Register(Template("Car", [] { return GameObject::Create("Car2"); }));
    EXPECT_TRUE(game.log().Contains(LogLevel::Warning, "'Car' registered again"));
    // Templates can be registered and loaded before the game boots; the test creates objects from
    // them only afterwards.
    game.Boot([] {});
    EXPECT_EQ(Instantiate(*Resources::Load("Car"))->name(), "Car2");

    // An empty template and a recipe that returns null both give null, and the named one is also
    // logged as an error. The cast gives the lambda a GameObject* return type instead of
    // nullptr_t.
    EXPECT_EQ(Instantiate(Template()), nullptr);
    EXPECT_EQ(Instantiate(Template("Nothing", [] { return static_cast<GameObject*>(nullptr); })),
              nullptr);
    EXPECT_TRUE(game.log().Contains(LogLevel::Error, "Can't instantiate 'Nothing'"));
    Resources::Clear();
    // After Clear, a name that was found before gives null, just like one never registered.
    EXPECT_EQ(Resources::Load("Car"), nullptr);
}
