// World and local poses through a hierarchy, re-parenting, and the UI rectangle layout.
#include "platform/object/transform.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/object/game_object.h"
#include "platform/object/rect_transform.h"
#include "support/headless_game.h"

using namespace Platform;
using TransformTest = TestSupport::GameTest;

namespace {

// Compares by component with a tolerance, because rotations by 90 degrees leave small rounding
// errors that exact equality would reject.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// A parent at (1, 2, 3), turned 90 degrees about y (so its forward is world right), scale 2.
Transform* TurnedParent() {
    Transform* parent = GameObject::Create("Parent")->transform();
    parent->SetLocalPosition({1, 2, 3});
    parent->SetLocalRotation(Quaternion::Euler(0, 90, 0));
    parent->SetLocalScale({2, 2, 2});
    return parent;
}

}  // namespace

TEST_F(TransformTest, WorldPoseComesThroughTheParents) {
    Transform* parent = TurnedParent();
    Transform* child = GameObject::Create("Child", parent)->transform();
    child->SetLocalPosition({1, 0, 0});

    ExpectNear(parent->forward(), {1, 0, 0});
    ExpectNear(parent->right(), {0, 0, -1});
    // The parent's right is {0, 0, -1}, so local {1, 0, 0} becomes {0, 0, -2} after scaling, and
    // {1, 2, 3} plus that is {1, 2, 1}.
    ExpectNear(child->position(), {1, 2, 1});  // local right, scaled by 2, is world back
    ExpectNear(child->forward(), {1, 0, 0});
    ExpectNear(child->lossyScale(), {2, 2, 2});
    ExpectNear(parent->InverseTransformPoint(child->position()), {1, 0, 0});
    // A direction is only rotated and keeps its length; a vector is scaled too, so the same input
    // comes out with length 2.
    ExpectNear(parent->TransformDirection({0, 0, 1}), {1, 0, 0});
    ExpectNear(parent->TransformVector({0, 0, 1}), {2, 0, 0});
    ExpectNear(parent->InverseTransformDirection({1, 0, 0}), {0, 0, 1});
    ExpectNear(child->localToWorldMatrix().MultiplyPoint3x4({0, 0, 0}), child->position());
    ExpectNear(child->worldToLocalMatrix().MultiplyPoint3x4(child->position()), {0, 0, 0});

    // Cached world values follow a parent that moves afterwards.
    parent->SetPosition({0, 0, 0});
    ExpectNear(child->position(), {0, 0, -2});

    child->SetPosition({4, 0, 0});  // world in, local out
    // World {4, 0, 0} lies along the parent's forward, and dividing by its scale of 2 leaves local
    // {0, 0, 2}.
    ExpectNear(child->localPosition(), {0, 0, 2});
    child->SetRotation(Quaternion::identity());
    ExpectNear(child->forward(), {0, 0, 1});
    // To face world forward under a parent turned by 90 degrees, the child must hold the opposite
    // turn, which sends local forward to {-1, 0, 0}.
    ExpectNear(child->localRotation() * Vector3::forward(), {-1, 0, 0});
}

TEST_F(TransformTest, ReparentingKeepsTheWorldPoseOrTheLocalOne) {
    Transform* parent = TurnedParent();
    Transform* child = GameObject::Create("Child", parent)->transform();
    child->SetLocalPosition({1, 0, 0});
    Transform* other = GameObject::Create("Other")->transform();
    other->SetPosition({5, 0, 0});

    child->SetParent(other);  // world pose stays
    ExpectNear(child->position(), {1, 2, 1});
    ExpectNear(child->forward(), {1, 0, 0});
    ExpectNear(child->lossyScale(), {2, 2, 2});
    // The new parent is neither turned nor scaled, so the local position is the plain difference:
    // {1, 2, 1} - {5, 0, 0}.
    ExpectNear(child->localPosition(), {-4, 2, 1});
    EXPECT_EQ(parent->childCount(), 0);
    EXPECT_EQ(other->GetChild(0), child);

    // With false the local numbers are kept and now read as world values, so the child jumps from
    // {1, 2, 1} to {-4, 2, 1}.
    child->SetParent(nullptr, false);  // local pose stays
    ExpectNear(child->position(), {-4, 2, 1});
    EXPECT_EQ(child->root(), child);

    // No cycles: an object cannot go under its own descendant.
    child->SetParent(other);
    // The request is refused with an error and the hierarchy stays as it was, so other remains a
    // root.
    other->SetParent(child);
    EXPECT_EQ(other->parent(), nullptr);
    EXPECT_TRUE(game.log().Contains(LogLevel::Error, "one of its own descendants"));
}

TEST_F(TransformTest, ChildrenKeepTheirOrderAndAreFoundByPath) {
    Transform* root = GameObject::Create("Root")->transform();
    Transform* a = GameObject::Create("A", root)->transform();
    Transform* b = GameObject::Create("B", root)->transform();
    Transform* button = GameObject::Create("Button", b)->transform();

    EXPECT_EQ(root->Find("B/Button"), button);
    EXPECT_EQ(root->Find("A"), a);
    EXPECT_EQ(root->Find("Button"), nullptr);  // direct children only, unless a path is given
    EXPECT_EQ(root->Find("B/Missing"), nullptr);
    EXPECT_TRUE(button->IsChildOf(root));
    EXPECT_FALSE(root->IsChildOf(button));

    // The order becomes B, A, which moves A from index 0 to 1. With two children, index 2 is past
    // the end and gives null plus a logged error.
    b->SetAsFirstSibling();
    EXPECT_EQ(root->GetChild(0), b);
    EXPECT_EQ(a->GetSiblingIndex(), 1);
    EXPECT_EQ(root->GetChild(2), nullptr);
    EXPECT_TRUE(game.log().Contains(LogLevel::Error, "out of bounds"));
}

TEST_F(TransformTest, MovesTurnsAndLooks) {
    Transform* t = GameObject::Create("Mover")->transform();
    t->LookAt({10, 0, 0});
    ExpectNear(t->forward(), {1, 0, 0});
    // Translate works in the object's own axes unless told otherwise. Its forward is world right
    // here, so the move shows up in x; the next call names world space and moves z.
    t->Translate({0, 0, 2});  // along its own forward
    ExpectNear(t->position(), {2, 0, 0});
    t->Translate({0, 0, 2}, Space::World);
    ExpectNear(t->position(), {2, 0, 2});
    t->Rotate({0, -90, 0});
    ExpectNear(t->forward(), {0, 0, 1});
    t->SetPositionAndRotation({0, 1, 0}, Quaternion::Euler(90, 0, 0));
    ExpectNear(t->forward(), {0, -1, 0});  // pitched down
    ExpectNear(t->position(), {0, 1, 0});
}

TEST_F(TransformTest, RectTransformsLayOutAgainstTheirParent) {
    GameObject* canvas = GameObject::CreateUI("Canvas");
    RectTransform* root = canvas->rectTransform();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(GameObject::Create("Plain")->rectTransform(), nullptr);
    root->SetSizeDelta({1080, 1920});
    // The rectangle is measured from the pivot, which sits in the centre by default, so it begins
    // at minus half the size.
    EXPECT_EQ(root->rect(), Rect(-540, -960, 1080, 1920));

    RectTransform* stretched = GameObject::CreateUI("Panel", root)->rectTransform();
    // With anchors at opposite corners, the size delta is added to the parent's size: 1080 - 100 =
    // 980 and 1920 - 100 = 1820.
    stretched->SetAnchorMin({0, 0});
    stretched->SetAnchorMax({1, 1});
    stretched->SetSizeDelta({-100, -100});
    EXPECT_EQ(stretched->rect().size(), Vector2(980, 1820));

    // Pinned to the upper right corner, 10 pixels in.
    RectTransform* badge = GameObject::CreateUI("Badge", root)->rectTransform();
    badge->SetAnchorMin({1, 1});
    badge->SetAnchorMax({1, 1});
    badge->SetPivot({1, 1});
    badge->SetSizeDelta({100, 50});
    badge->SetAnchoredPosition({-10, -10});
    // The root's upper right corner is {540, 960} from its centre, and the offset of -10 gives
    // {530, 950}. With the pivot at {1, 1}, that point is the badge's own upper right corner.
    ExpectNear(badge->localPosition(), {530, 950, 0});
    auto corners = badge->GetWorldCorners();
    // Corner 0 is the lower left, one badge size away: 530 - 100 and 950 - 50. Corner 2 is the
    // upper right.
    ExpectNear(corners[0], {430, 900, 0});
    ExpectNear(corners[2], {530, 950, 0});

    root->SetSizeDelta({2000, 1000});  // the badge follows its corner
    // Half the new size is {1000, 500}, less 10 on each axis. The stretched panel is laid out
    // again too, to 2000 - 100 by 1000 - 100.
    ExpectNear(badge->localPosition(), {990, 490, 0});
    EXPECT_EQ(stretched->rect().size(), Vector2(1900, 900));

    badge->SetLocalPosition({900, 400, 0});
    // Setting the local position works the anchored one out backwards: 900 - 1000 and 400 - 500.
    EXPECT_EQ(badge->anchoredPosition(), Vector2(-100, -100));
    // Moves only the lower left corner. The upper right stays at {-100, -100}, so the width
    // becomes -100 + 300 = 200 and the height -100 + 200 = 100.
    badge->SetOffsetMin({-300, -200});
    EXPECT_EQ(badge->sizeDelta(), Vector2(200, 100));
    EXPECT_EQ(badge->offsetMax(), Vector2(-100, -100));
}

// A pose written again as it was keeps the cached world values; any other bits, +0 against -0
// included, are a change the world pose shows.
TEST_F(TransformTest, ThePoseWrittenAgainChangesNothingAndMinusZeroIsAChange) {
    Transform* parent = TurnedParent();
    Transform* child = GameObject::Create("Child", parent)->transform();
    child->SetLocalPosition({0, 0, 1});
    const Vector3 before = child->position();
    parent->SetLocalPosition({1, 2, 3});
    parent->SetLocalRotation(Quaternion::Euler(0, 90, 0));
    parent->SetLocalScale({2, 2, 2});
    child->SetLocalPositionAndRotation({0, 0, 1}, Quaternion::identity());
    // Exact equality is intended here: the repeated writes must not shift the result by even a
    // rounding error.
    EXPECT_EQ(child->position(), before);

    Transform* t = GameObject::Create("Zero")->transform();
    t->SetLocalPosition({0, 0, 0});
    EXPECT_FALSE(std::signbit(t->position().x));
    t->SetLocalPosition({-0.0f, 0, 0});
    // Since -0 == +0, an ordinary comparison would miss this change; only the sign bit shows that
    // the second write took effect.
    EXPECT_TRUE(std::signbit(t->position().x));
    // Only the rotation changes: it still shows.
    t->SetLocalPositionAndRotation({-0.0f, 0, 0}, Quaternion::Euler(0, 90, 0));
    EXPECT_NEAR(t->forward().x, 1, 1e-5f);
}

TEST_F(TransformTest, DescendantsFollowMovesTheyWereNotToldOf) {
    // Grandparent -> parent -> child; only the grandparent moves, and the parent is never read
    // between moves, so the child learns of each move through the chain when it is read.
    Transform* grand = GameObject::Create("Grand")->transform();
    Transform* parent = GameObject::Create("Parent", grand)->transform();
    Transform* child = GameObject::Create("Child", parent)->transform();
    parent->SetLocalPosition({0, 1, 0});
    child->SetLocalPosition({0, 0, 1});
    ExpectNear(child->position(), {0, 1, 1});
    grand->SetLocalPosition({5, 0, 0});
    grand->SetLocalPosition({7, 0, 0});
    ExpectNear(child->position(), {7, 1, 1});
    grand->SetLocalRotation(Quaternion::Euler(0, 90, 0));
    ExpectNear(child->forward(), {1, 0, 0});
    ExpectNear(child->position(), {8, 1, 0});
    ExpectNear(child->worldToLocalMatrix().MultiplyPoint3x4({8, 1, 0}), {0, 0, 0});

    // Two parents each worked out once: moving the child from one to the other, keeping its
    // local pose, still moves it in the world.
    Transform* a = GameObject::Create("A")->transform();
    Transform* b = GameObject::Create("B")->transform();
    b->SetLocalPosition({0, 0, 10});
    ExpectNear(a->position(), {0, 0, 0});
    ExpectNear(b->position(), {0, 0, 10});
    Transform* moved = GameObject::Create("Moved", a)->transform();
    ExpectNear(moved->position(), {0, 0, 0});
    moved->SetParent(b, false);
    ExpectNear(moved->position(), {0, 0, 10});
}
