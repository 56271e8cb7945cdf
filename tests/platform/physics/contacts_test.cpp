// Contacts between box colliders, found each fixed step of the headless engine.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/object/game_object.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/physics/collision.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "support/headless_game.h"

namespace Platform {
namespace {

using TestSupport::GameTest;

// Writes every contact it hears as "<object>.<callback>(<other object>)".
class ContactLog : public Script {
public:
    explicit ContactLog(std::vector<std::string>* out) : out_(out) {}

    std::vector<Collision> collisions;
    std::vector<Collision2D> collisions2D;

protected:
    void OnTriggerEnter(Collider* o) override { Add("TriggerEnter", o->name()); }
    void OnTriggerStay(Collider* o) override { Add("TriggerStay", o->name()); }
    void OnTriggerExit(Collider* o) override { Add("TriggerExit", o->name()); }
    void OnCollisionEnter(const Collision& c) override { Collided("CollisionEnter", c); }
    void OnCollisionStay(const Collision& c) override { Collided("CollisionStay", c); }
    void OnCollisionExit(const Collision& c) override { Collided("CollisionExit", c); }
    void OnTriggerEnter2D(Collider2D* o) override { Add("TriggerEnter2D", o->name()); }
    void OnTriggerStay2D(Collider2D* o) override { Add("TriggerStay2D", o->name()); }
    void OnTriggerExit2D(Collider2D* o) override { Add("TriggerExit2D", o->name()); }
    void OnCollisionEnter2D(const Collision2D& c) override { Collided2D("CollisionEnter2D", c); }
    void OnCollisionStay2D(const Collision2D& c) override { Collided2D("CollisionStay2D", c); }
    void OnCollisionExit2D(const Collision2D& c) override { Collided2D("CollisionExit2D", c); }

private:
    void Add(const char* what, const std::string& other) {
        out_->push_back(name() + "." + what + "(" + other + ")");
    }
    void Collided(const char* what, const Collision& c) {
        collisions.push_back(c);
        Add(what, c.gameObject()->name());
    }
    void Collided2D(const char* what, const Collision2D& c) {
        collisions2D.push_back(c);
        Add(what, c.gameObject()->name());
    }
    std::vector<std::string>* out_;
};

int Count(const std::vector<std::string>& log, const std::string& line) {
    int n = 0;
    for (const std::string& l : log) n += l == line;
    return n;
}

class ContactsTest : public GameTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.Boot([] {}));
    }

    // A unit box at x that nothing moves.
    GameObject* Static(const char* name, float x, bool trigger = false) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition({x, 0, 0});
        go->AddScript<BoxCollider>()->isTrigger = trigger;
        go->AddScript<ContactLog>(&log);
        return go;
    }
    // A unit box at x with a body moving at vx along x.
    GameObject* Body(const char* name, float x, float vx, bool trigger = false) {
        GameObject* go = Static(name, x, trigger);
        go->AddScript<Rigidbody>()->velocity = {vx, 0, 0};
        return go;
    }

    // Fixed steps of 0.02 s, one per frame.
    void Steps(int n) { game.Step(n, 0.02f); }

    std::vector<std::string> log;
};

TEST_F(ContactsTest, TwoBoxesMovingIntoEachOtherEnterOnceStayWhileOverlappingAndExitOnce) {
    // Closing at 2 units per second from 3.02 apart: they share volume while less than 1 apart,
    // from step 51 to step 100.
    GameObject* a = Body("A", -1.51f, 1);
    GameObject* b = Body("B", 1.51f, -1);

    Steps(50);
    EXPECT_TRUE(log.empty());

    Steps(1);
    EXPECT_EQ(log, (std::vector<std::string>{"A.CollisionEnter(B)", "B.CollisionEnter(A)"}));
    EXPECT_EQ(Physics::contactCount(), 1);

    Steps(49);
    EXPECT_EQ(Count(log, "A.CollisionEnter(B)"), 1);
    EXPECT_EQ(Count(log, "A.CollisionStay(B)"), 49);
    EXPECT_EQ(Count(log, "B.CollisionStay(A)"), 49);
    EXPECT_EQ(Count(log, "A.CollisionExit(B)"), 0);

    Steps(1);
    EXPECT_EQ(Count(log, "A.CollisionExit(B)"), 1);
    EXPECT_EQ(log.back(), "B.CollisionExit(A)");
    EXPECT_EQ(Physics::contactCount(), 0);

    Steps(20);
    EXPECT_EQ(log.size(), 2u + 2 * 49 + 2) << "nothing after the exit";

    // Seen from A: the other party, its body and the closing speed.
    const Collision& seen = a->GetScript<ContactLog>()->collisions.front();
    EXPECT_EQ(seen.collider, b->GetScript<BoxCollider>());
    EXPECT_EQ(seen.rigidbody, b->GetScript<Rigidbody>());
    EXPECT_EQ(seen.thisCollider, a->GetScript<BoxCollider>());
    EXPECT_EQ(seen.gameObject(), b);
    EXPECT_EQ(seen.relativeVelocity, Vector3(-2, 0, 0));
}

TEST_F(ContactsTest, ATriggerReportsTheOtherColliderToBothSides) {
    Static("Gate", 0, /*trigger=*/true);
    GameObject* car = Body("Car", -1.5f, 10);  // 0.2 per step: inside from step 3 to step 12

    Steps(6);
    EXPECT_EQ(Count(log, "Gate.TriggerEnter(Car)"), 1);
    EXPECT_EQ(Count(log, "Car.TriggerEnter(Gate)"), 1);
    EXPECT_EQ(Count(log, "Car.CollisionEnter(Gate)"), 0);
    EXPECT_EQ(Count(log, "Gate.TriggerStay(Car)"), 3);

    Steps(20);
    EXPECT_EQ(Count(log, "Gate.TriggerExit(Car)"), 1);
    EXPECT_EQ(Count(log, "Car.TriggerExit(Gate)"), 1);
    EXPECT_GT(car->transform()->position().x, 1);
}

TEST_F(ContactsTest, OnlyPairsWithABodyThatAreNotOneBodyCount) {
    Static("StaticA", 0);
    Static("StaticB", 0.5f);
    // A body with a second collider on a child: the parent's body carries it.
    GameObject* body = Body("Body", 10, 0);
    GameObject* part = GameObject::Create("Part", body->transform());
    part->AddScript<BoxCollider>();
    part->AddScript<ContactLog>(&log);
    Static("Toucher", 9);  // its face touches the body's, sharing no volume

    Steps(5);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(part->GetScript<BoxCollider>()->attachedRigidbody(), body->GetScript<Rigidbody>());

    // A wall overlapping both colliders: the part's contacts reach the body's object too.
    Static("Wall", 10.5f);
    Steps(1);
    EXPECT_EQ(Count(log, "Part.CollisionEnter(Wall)"), 1);
    EXPECT_EQ(Count(log, "Body.CollisionEnter(Wall)"), 2) << "once for each of its colliders";
    EXPECT_EQ(Count(log, "Wall.CollisionEnter(Part)"), 1);
    EXPECT_EQ(Count(log, "Wall.CollisionEnter(Body)"), 1);
    EXPECT_EQ(log.size(), 5u);
}

// What a step keeps between steps (the still colliders in their sorted order, each collider's
// body) follows every change: a still box moved by hand, a body added to a still collider's
// object or taken away again, a collider put under a body's object.
TEST_F(ContactsTest, StillCollidersThatMoveOrGainABodyAreSeenAsTheyAreNow) {
    Body("Car", 0, 0);
    GameObject* gate = Static("Gate", 5, /*trigger=*/true);
    // Many still boxes, so they are sorted once and kept.
    for (int i = 0; i < 50; ++i) Static("Cell", 20.0f + 2.0f * static_cast<float>(i));
    Steps(2);
    EXPECT_TRUE(log.empty());

    gate->transform()->SetPosition({0.5f, 0, 0});
    Steps(1);
    EXPECT_EQ(Count(log, "Gate.TriggerEnter(Car)"), 1);

    // Two still boxes overlapping never meet, until one of them gets a body.
    GameObject* wall = Static("Wall", 40.5f);
    Steps(1);
    EXPECT_EQ(Count(log, "Wall.CollisionEnter(Cell)"), 0);
    wall->AddScript<Rigidbody>();
    Steps(1);
    EXPECT_EQ(Count(log, "Wall.CollisionEnter(Cell)"), 1);
    // Without its body the pair no longer counts: it ends at the next step.
    Object::DestroyImmediate(wall->GetScript<Rigidbody>());
    Steps(1);
    EXPECT_EQ(Count(log, "Wall.CollisionExit(Cell)"), 1);
    EXPECT_EQ(Count(log, "Wall.CollisionEnter(Cell)"), 1);

    // A still box put on the car's object moves with its body: it meets the gate, not the car.
    GameObject* car = GameObject::Find("Car");
    GameObject* rider = Static("Rider", 100);
    Steps(1);
    rider->transform()->SetParent(car->transform(), false);
    rider->transform()->SetLocalPosition({0, 0, 0});
    Steps(1);
    EXPECT_EQ(rider->GetScript<BoxCollider>()->attachedRigidbody(), car->GetScript<Rigidbody>());
    EXPECT_EQ(Count(log, "Rider.TriggerEnter(Gate)"), 1);
    EXPECT_EQ(Count(log, "Rider.CollisionEnter(Car)"), 0);
}

TEST_F(ContactsTest, DisablingOrDestroyingEndsContactsAtOnce) {
    Body("A", 0, 0);
    GameObject* b = Static("B", 0.5f);
    GameObject* c = Static("C", -0.5f, /*trigger=*/true);
    Steps(1);
    ASSERT_EQ(Physics::contactCount(), 2);
    log.clear();

    b->GetScript<BoxCollider>()->SetEnabled(false);
    EXPECT_EQ(log, (std::vector<std::string>{"A.CollisionExit(B)", "B.CollisionExit(A)"}));
    EXPECT_EQ(Physics::contactCount(), 1);

    // Being destroyed, C hears nothing more; A hears the exit.
    log.clear();
    Object::DestroyImmediate(c);
    EXPECT_EQ(log, (std::vector<std::string>{"A.TriggerExit(C)"}));

    // Back on, B enters again in the next step.
    log.clear();
    b->GetScript<BoxCollider>()->SetEnabled(true);
    Steps(1);
    EXPECT_EQ(log, (std::vector<std::string>{"A.CollisionEnter(B)", "B.CollisionEnter(A)"}));
}

// Switches a collider off when it enters.
class DisableOnEnter : public Script {
public:
    explicit DisableOnEnter(Collider* target) : target_(target) {}

protected:
    void OnTriggerEnter(Collider* other) override {
        if (other == target_) target_->SetEnabled(false);
    }

private:
    Collider* target_;
};

class Thrower : public Script {
protected:
    void OnTriggerEnter(Collider*) override { throw std::runtime_error("boom"); }
};

TEST_F(ContactsTest, CallbacksThatDisableCollidersOrThrowLeaveContactsConsistent) {
    // The sensor overlaps A and B. A's first script throws; the sensor switches B off as soon
    // as it hears B enter, before B itself heard anything: the sensor gets the exit, B nothing.
    GameObject* sensor = Body("Sensor", 0, 0, /*trigger=*/true);
    GameObject* a = GameObject::Create("A");
    a->transform()->SetPosition({0.2f, 0, 0});
    a->AddScript<Thrower>();
    a->AddScript<BoxCollider>();
    a->AddScript<ContactLog>(&log);
    GameObject* b = Static("B", 0.4f);
    sensor->AddScript<DisableOnEnter>(b->GetScript<BoxCollider>());

    Steps(1);
    EXPECT_EQ(log, (std::vector<std::string>{"Sensor.TriggerEnter(A)", "A.TriggerEnter(Sensor)",
                                             "Sensor.TriggerEnter(B)", "Sensor.TriggerExit(B)"}));
    EXPECT_TRUE(game.log().Contains("OnTriggerEnter of 'A' threw: boom"));
    EXPECT_EQ(Physics::contactCount(), 1);

    log.clear();
    Steps(1);
    EXPECT_EQ(log, (std::vector<std::string>{"Sensor.TriggerStay(A)", "A.TriggerStay(Sensor)"}));
}

TEST_F(ContactsTest, BoxesAreTheWorldBoxesAroundTheTransformedShapes) {
    GameObject* go = GameObject::Create("Box");
    go->transform()->SetPosition({1, 2, 3});
    go->transform()->SetLocalScale({2, 1, 1});
    // A quarter turn about y: local x points to world -z, local z to world +x.
    go->transform()->SetEulerAngles({0, 90, 0});
    auto* box = go->AddScript<BoxCollider>(Vector3{0.5f, 0, 0}, Vector3{1, 2, 4});
    Bounds b = box->bounds();
    EXPECT_NEAR(b.center.x, 1, 1e-5f);
    EXPECT_NEAR(b.center.y, 2, 1e-5f);
    EXPECT_NEAR(b.center.z, 2, 1e-5f);
    EXPECT_NEAR(b.extents.x, 2, 1e-5f);
    EXPECT_NEAR(b.extents.y, 1, 1e-5f);
    EXPECT_NEAR(b.extents.z, 1, 1e-5f);

    // A quarter turn about z: local x points to world +y, local y to world -x.
    go->transform()->SetEulerAngles({0, 0, 90});
    auto* flat = go->AddScript<BoxCollider2D>(Vector2{0, 1}, Vector2{2, 2});
    Rect r = flat->bounds();
    EXPECT_NEAR(r.center().x, 0, 1e-5f);
    EXPECT_NEAR(r.center().y, 2, 1e-5f);
    EXPECT_NEAR(r.width, 2, 1e-5f);
    EXPECT_NEAR(r.height, 4, 1e-5f);
}

TEST_F(ContactsTest, TwoDimensionalBoxesMeetInTheXyPlane) {
    GameObject* a = GameObject::Create("A");
    a->AddScript<BoxCollider2D>();
    a->AddScript<Rigidbody2D>()->velocity = {0, 5};  // 0.1 per step
    a->AddScript<ContactLog>(&log);
    GameObject* b = GameObject::Create("B");
    b->transform()->SetPosition({0, 1.55f, 7});  // z plays no part
    b->AddScript<BoxCollider2D>()->isTrigger = true;
    b->AddScript<ContactLog>(&log);

    Steps(5);
    EXPECT_TRUE(log.empty());
    Steps(1);
    EXPECT_EQ(log, (std::vector<std::string>{"A.TriggerEnter2D(B)", "B.TriggerEnter2D(A)"}));
    Steps(30);
    EXPECT_EQ(Count(log, "A.TriggerStay2D(B)"), 19);
    EXPECT_EQ(Count(log, "B.TriggerExit2D(A)"), 1);
    EXPECT_EQ(Physics::contactCount2D(), 0);
}

}  // namespace
}  // namespace Platform
