// The overlay: its authoring step and pools, borrowed frames placed on the screen and given
// back, the swipe hint, and the screen frame of a world box seen head-on.
#include "korvan/tutorial/highlight.h"

#include <gtest/gtest.h>

#include "korvan/bridge/game_object_entity.h"
#include "korvan/bridge/game_object_entity_creation.h"
#include "korvan/tutorial/highlight_ui_comp.h"
#include "korvan/tutorial/highlight_ui_serialized.h"
#include "korvan/tutorial/tutorial_utils.h"
#include "platform/resources/template.h"
#include "platform/ui/text.h"
#include "tutorial_test_support.h"

namespace Korvan::Tutorial {
namespace {

using Platform::GameObject;
using Platform::RectTransform;
using Platform::Template;
using Platform::Vector2;
using Platform::Vector3;

// The lambda keeps the pointer and not the text, so `name` must outlive every object made from the
// template; the string literals passed below do. Object and template share the name, which lets a
// test tell from an object which template it came from.
Template UITemplate(const char* name) {
    return Template(name, [name] { return GameObject::CreateUI(name); });
}

// Tests start with BootOverlay, which fills `overlay` and, through MakeOverlay, `label`; both are
// null until then.
class HighlightTest : public Testing::TutorialTest {
protected:
    // An overlay under the fixture's canvas, as content authors it.
    GameObject* MakeOverlay(bool rectMask) {
        // Parented to `canvas`, so this can run only once Boot has created it: inside Boot's
        // `extra` step, or after Boot has returned.
        GameObject* root = GameObject::CreateUI("Highlight UI", canvas->transform());
        // Gives the overlay an entity when new objects are bound, which is how its component gets
        // into the world.
        root->AddScript<Bridge::GameObjectEntity>();
        auto* authored = root->AddScript<HighlightUISerialized>();
        authored->circleMaskInsidePrefab = UITemplate("CircleHole");
        authored->circleMaskOutsidePrefab = UITemplate("CircleBorder");
        authored->rectMaskInsidePrefab = UITemplate("RectHole");
        authored->rectMaskOutsidePrefab = UITemplate("RectBorder");
        // Picks one pair of the four templates. All four are filled in with different names, so a
        // wrong pick shows up as a wrong name in the pools.
        authored->rectMask = rectMask;

        // Filled in place through a reference, before the object is bound to its entity.
        HighlightUIComp& c = authored->component;
        c.canvas = canvas;
        c.tint = GameObject::CreateUI("Tint", root->transform())->AddScript<Platform::Image>();
        c.maskContainer = GameObject::CreateUI("Masks", root->transform())->rectTransform();
        c.borderContainer = GameObject::CreateUI("Borders", root->transform())->rectTransform();
        c.swipeUI = GameObject::CreateUI("Swipe", root->transform());
        GameObject::CreateUI("Arrow", c.swipeUI->transform());
        // The component receives only `swipeUI`, not this label, so ShowSwipeUI has to reach the
        // text beneath it, past the arrow that carries none. Each call overwrites `label`, leaving
        // it on the newest overlay.
        label = GameObject::CreateUI("Label", c.swipeUI->transform())->AddScript<Platform::Text>();
        return root;
    }

    void BootOverlay(bool rectMask) {
        // Built as part of the scene, so the binding at the end of Boot covers the overlay too and
        // the lookup that follows can find it.
        Boot(0, [this, rectMask] { MakeOverlay(rectMask); });
        overlay = TutorialUtils::HighlightCanvas(*world);
        ASSERT_NE(overlay, nullptr);
    }

    HighlightUIComp* overlay = nullptr;
    Platform::Text* label = nullptr;
};

TEST_F(HighlightTest, TheAuthoringStepBuildsTwoOfTheChosenKindAndHidesTintAndHint) {
    BootOverlay(false);
    GameObject* second = MakeOverlay(true);
    // Boot has already done its binding, so an overlay made afterwards needs a pass of its own
    // before its entity can be read.
    Bridge::GameObjectEntityCreation::BindNewGameObjectsToEntities(*world);
    Ecs::Entity rect = second->GetScript<Bridge::GameObjectEntity>()->entity;
    // The table below holds references, so both components are copied into locals that outlive it.
    const HighlightUIComp circles = *overlay;
    const HighlightUIComp rects = rect.GetComponent<HighlightUIComp>();
    const struct {
        const HighlightUIComp& comp;
        const char* hole;
        const char* border;
    } cases[] = {{circles, "CircleHole", "CircleBorder"}, {rects, "RectHole", "RectBorder"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hole);
        EXPECT_FALSE(c.comp.tint->gameObject()->activeSelf());
        EXPECT_FALSE(c.comp.swipeUI->activeSelf());
        // Nothing has been borrowed yet, so the two objects come from the authoring step. The size
        // is asserted because the lines below index the pools.
        ASSERT_EQ(c.comp.maskPool->pooledObjects.size(), 2u);
        ASSERT_EQ(c.comp.borderPool->pooledObjects.size(), 2u);
        EXPECT_EQ(c.comp.maskPool->pooledObjects[0]->name(), c.hole);
        EXPECT_EQ(c.comp.borderPool->pooledObjects[1]->name(), c.border);
    }
}

TEST_F(HighlightTest, AFrameIsBorrowedPlacedAndGivenBack) {
    BootOverlay(true);
    // Moved off the origin so that local and screen positions differ: a frame placed at (320, 480)
    // relative to the container would end up at (370, 540).
    overlay->maskContainer->SetPosition({50, 60, 0});

    Highlight frame = overlay->NewHighlight();
    ASSERT_TRUE(frame.maskRect && frame.borderRect);
    EXPECT_EQ(frame.canvas.get(), canvas);
    EXPECT_EQ(frame.maskRect->parent(), overlay->maskContainer.get());
    EXPECT_EQ(frame.borderRect->parent(), overlay->borderContainer.get());
    EXPECT_EQ(frame.maskRect->localPosition(), Vector3::zero());
    EXPECT_TRUE(frame.maskRect->gameObject()->activeSelf());

    frame.SetPosSize({{320, 480}, {110, 70}});
    for (RectTransform* r : {frame.maskRect.get(), frame.borderRect.get()}) {
        EXPECT_EQ(r->position(), Vector3(320, 480, 0)) << r->name();
        EXPECT_EQ(r->sizeDelta(), Vector2(110, 70)) << r->name();
    }

    // Two at once come from the pool, a third from the template.
    Highlight second = overlay->NewHighlight();
    Highlight third = overlay->NewHighlight();
    ASSERT_TRUE(third.maskRect && third.borderRect);
    EXPECT_NE(third.maskRect.get(), frame.maskRect.get());
    EXPECT_NE(third.maskRect.get(), second.maskRect.get());

    // Three frames are out and the pools are empty, so one release leaves exactly one object in
    // each. `frame` keeps its pointers after the release, which lets the checks below look at the
    // returned objects.
    overlay->ReleaseHighlight(frame);
    EXPECT_FALSE(frame.maskRect->gameObject()->activeSelf());
    EXPECT_FALSE(frame.borderRect->gameObject()->activeSelf());
    EXPECT_EQ(overlay->maskPool->pooledObjects.size(), 1u);
    EXPECT_EQ(overlay->borderPool->pooledObjects.size(), 1u);
    EXPECT_EQ(overlay->NewHighlight().maskRect.get(), frame.maskRect.get()) << "reused first";
}

TEST_F(HighlightTest, TintAndSwipeHintShowOnRequest) {
    BootOverlay(false);
    overlay->ShowTint(true);
    EXPECT_TRUE(overlay->tint->gameObject()->activeSelf());
    overlay->ShowSwipeUI(true, "RIGHT");
    EXPECT_TRUE(overlay->swipeUI->activeSelf());
    EXPECT_EQ(label->text, "RIGHT");
    overlay->ShowSwipeUI(false, "");
    overlay->ShowTint(false);
    EXPECT_FALSE(overlay->swipeUI->activeSelf());
    EXPECT_FALSE(overlay->tint->gameObject()->activeSelf());

    // A world without an overlay yields null rather than an error, so callers can test for it.
    Ecs::World empty;
    EXPECT_EQ(TutorialUtils::HighlightCanvas(empty), nullptr);
}

TEST_F(HighlightTest, AWorldBoxIsFramedAroundItsProjectedCentre) {
    BootOverlay(false);
    Highlight frame = overlay->NewHighlight();
    // The camera is 10 in front of the origin with a 90 degree view on 1000 pixels: one unit at
    // depth d is 500 / d pixels. The box's near face is at depth 9, its far face at 11.
    const struct {
        Vector3 center;
        bool square;
        // The canvas scale divides the size but leaves the position in screen pixels: at scale 2
        // the width drops from 222.2 to 111.1 while the centre stays at (500, 500).
        float scale;
        Vector2 pos;
        // The box is 4 x 2 x 2, so its near face reaches 2 units sideways and 1 up: 2 * 500 / 9 =
        // 111.1 pixels, doubled to a width of 222.2, with a height of 111.1. A square frame takes
        // the larger side for both.
        Vector2 size;
    } cases[] = {
        {{0, 0, 0}, false, 1, {500, 500}, {2 * 2 * 500 / 9.0f, 2 * 500 / 9.0f}},
        {{0, 0, 0}, true, 1, {500, 500}, {2 * 2 * 500 / 9.0f, 2 * 2 * 500 / 9.0f}},
        {{0, 0, 0}, false, 2, {500, 500}, {2 * 500 / 9.0f, 500 / 9.0f}},
        // Off centre the frame stays symmetric about the centre, reaching the far side's corner
        // (5 units out at depth 9) rather than the near one (1 unit out at depth 11).
        {{3, 0, 0}, false, 1, {650, 500}, {2 * (5 * 500 / 9.0f - 150), 2 * 500 / 9.0f}},
    };
    for (const auto& c : cases) {
        // Set for every case because the canvas keeps its scale, and the last case needs 1 again
        // after the 2 before it.
        canvas->SetScaleFactor(c.scale);
        HighlightPosSize got = frame.WorldToScreenPosSize(c.center, {4, 2, 2}, c.square);
        EXPECT_NEAR(got.posScreen.x, c.pos.x, 0.01f) << c.center.x << " " << c.scale;
        EXPECT_NEAR(got.posScreen.y, c.pos.y, 0.01f);
        EXPECT_NEAR(got.sizeDelta.x, c.size.x, 0.01f) << c.center.x << " " << c.scale;
        EXPECT_NEAR(got.sizeDelta.y, c.size.y, 0.01f) << c.center.x << " " << c.scale;
    }
}

TEST_F(HighlightTest, AScreenPointInTheLocalSpaceOfARectangle) {
    BootOverlay(false);
    overlay->maskContainer->SetPosition({300, 400, 0});
    for (float scale : {1.0f, 2.0f}) {
        canvas->SetScaleFactor(scale);
        // Placed again after the scale change, so the offset is measured from (300, 400) whatever
        // the new scale did to the container.
        overlay->maskContainer->SetPosition({300, 400, 0});
        Vector2 local = Highlight::ScreenToRectLocal(*canvas, *overlay->maskContainer, {350, 420});
        // The point lies (50, 20) pixels from the container; at scale 2 one local unit covers two
        // pixels, giving (25, 10).
        EXPECT_NEAR(local.x, 50 / scale, 1e-3f) << scale;
        EXPECT_NEAR(local.y, 20 / scale, 1e-3f) << scale;
    }
}

}  // namespace
}  // namespace Korvan::Tutorial
