// The tutorial's routine: two guided swipes, then the closing panels.
#include "game/tutorial/tutorial_system.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

#include "game/cars/car_comp.h"
#include "game/cars/car_picking.h"
#include "game/cars/change_line.h"
#include "game/cars/held_car.h"
#include "korvan/bridge/entity_lookups.h"
#include "korvan/bridge/transform_comp.h"
#include "korvan/core/timer.h"
#include "korvan/ecs/filter.h"
#include "korvan/input/finger.h"
#include "korvan/input/finger_input.h"
#include "korvan/tutorial/highlight.h"
#include "korvan/tutorial/highlight_ui_comp.h"
#include "korvan/tutorial/tutorial_utils.h"
#include "platform/camera/camera.h"
#include "platform/log/log.h"
#include "platform/math/rect.h"
#include "platform/time/time.h"
#include "platform/ui/image.h"

namespace Game {

using Korvan::Bridge::FindTransform;
using Korvan::Bridge::TransformComp;
using Korvan::Ecs::Entity;
using Korvan::Input::Finger;
using Korvan::Input::FingerInput;
using Korvan::Tutorial::Highlight;
using Korvan::Tutorial::HighlightUIComp;
using Korvan::Tutorial::TutorialUtils;
using Platform::Vector3;

namespace {

Entity Tagged(Korvan::Ecs::World& world, const char* tag) {
    const Entity found = TutorialUtils::GetEntityWithTag(world, tag);
    if (found.IsNull()) Platform::Log::Error("TutorialSystem: the level has no '{0}'", tag);
    return found;
}

// Panel `shown` (0 to 3) on, the others off.
void ShowPanel(const std::array<Entity, 4>& panels, int shown) {
    for (int i = 0; i < 4; ++i)
        if (Platform::Transform* t = FindTransform(panels[i]))
            t->gameObject()->SetActive(i == shown);
}

// The screen rectangle of everything the arrow draws (the overlay's units are pixels).
std::optional<Platform::Rect> ArrowRect(Entity arrow);

// The least road left between the arrow's shaft and its car, in car widths.
constexpr float kArrowClearance = 0.04f;

// The arrow goes over the region's screen point, on the overlay's plane, at its full size where
// its shaft stops short of the car; where the road is drawn smaller (a screen held sideways)
// it shrinks until its shaft stops that short of the car.
void PlaceArrow(Entity arrow, Entity region, Entity car, float side) {
    Platform::Transform* a = FindTransform(arrow);
    Platform::Transform* r = FindTransform(region);
    Platform::Camera* camera = Platform::Camera::main();
    if (a == nullptr || r == nullptr || camera == nullptr) return;
    const Vector3 onScreen = camera->WorldToScreenPoint(r->position());
    a->SetPosition({onScreen.x, onScreen.y, 0});
    a->SetLocalScale(Vector3::one());
    const std::optional<Platform::Rect> drawn = ArrowRect(arrow);
    const std::optional<Platform::Rect> carRect = CarPicking::DrawnRect(car);
    if (!drawn || !carRect) return;
    const float reach = side > 0 ? onScreen.x - drawn->xMin() : drawn->xMax() - onScreen.x;
    const float room = (side > 0 ? onScreen.x - carRect->xMax() : carRect->xMin() - onScreen.x) -
                       kArrowClearance * carRect->width;
    if (reach > room && reach > 0) {
        const float scale = std::max(room, 0.0f) / reach;
        a->SetLocalScale({scale, scale, 1});
    }
}

Platform::Rect Union(const Platform::Rect& a, const Platform::Rect& b) {
    return Platform::Rect::MinMaxRect(std::min(a.xMin(), b.xMin()), std::min(a.yMin(), b.yMin()),
                                      std::max(a.xMax(), b.xMax()), std::max(a.yMax(), b.yMax()));
}

Platform::Rect Grown(const Platform::Rect& r, float by) {
    return Platform::Rect::MinMaxRect(r.xMin() - by, r.yMin() - by, r.xMax() + by, r.yMax() + by);
}

bool Holds(const Platform::Rect& outer, const Platform::Rect& inner) {
    return inner.xMin() >= outer.xMin() && inner.xMax() <= outer.xMax() &&
           inner.yMin() >= outer.yMin() && inner.yMax() <= outer.yMax();
}

std::optional<Platform::Rect> ArrowRect(Entity arrow) {
    const Platform::Transform* t = FindTransform(arrow);
    if (t == nullptr) return std::nullopt;
    std::optional<Platform::Rect> drawn;
    for (const Platform::Image* part : t->gameObject()->GetScriptsInChildren<Platform::Image>()) {
        const auto c = part->rectTransform()->GetWorldCorners();
        const Platform::Rect r = Platform::Rect::MinMaxRect(c[0].x, c[0].y, c[2].x, c[2].y);
        drawn = drawn ? Union(*drawn, r) : r;
    }
    return drawn;
}

float Area(const Platform::Rect& r) {
    return std::max(0.0f, r.width) * std::max(0.0f, r.height);
}

std::optional<Platform::Rect> Overlap(const Platform::Rect& a, const Platform::Rect& b) {
    const Platform::Rect o =
        Platform::Rect::MinMaxRect(std::max(a.xMin(), b.xMin()), std::max(a.yMin(), b.yMin()),
                                   std::min(a.xMax(), b.xMax()), std::min(a.yMax(), b.yMax()));
    if (o.width <= 0 || o.height <= 0) return std::nullopt;
    return o;
}

// The frame pulled back from one side so it no longer reaches `away`, where that leaves every
// one of `kept` whole; the side that gives up least. None when every side would cut one.
std::optional<Platform::Rect> Excluding(const Platform::Rect& frame,
                                        const std::vector<Platform::Rect>& kept,
                                        const Platform::Rect& away) {
    const float gap = 1.0f;
    std::optional<Platform::Rect> best;
    const auto consider = [&](float x0, float y0, float x1, float y1) {
        const Platform::Rect r = Platform::Rect::MinMaxRect(x0, y0, x1, y1);
        if (Overlap(r, away)) return;
        for (const Platform::Rect& k : kept)
            if (!Holds(r, k)) return;
        if (!best || Area(r) > Area(*best)) best = r;
    };
    consider(frame.xMin(), frame.yMin(), away.xMin() - gap, frame.yMax());
    consider(away.xMax() + gap, frame.yMin(), frame.xMax(), frame.yMax());
    consider(frame.xMin(), frame.yMin(), frame.xMax(), away.yMin() - gap);
    consider(frame.xMin(), away.yMax() + gap, frame.xMax(), frame.yMax());
    return best;
}

// The stage's frame: its car where it stands and where the swipe takes it, with the arrow
// between, and no car cut in half by its edge. Cars drawn over that core, or over a car already
// taken in, are taken in whole; any other car the frame reaches is left out by pulling one side
// back, or taken in where no side can give way. Framed again every frame, so it takes in the car
// that queues up behind the stage's car and gives way to cars passing by.
void FrameStage(const Highlight& highlight, const HighlightUIComp& overlay,
                Korvan::Ecs::World& world, Entity car, Entity arrow, float side) {
    const std::optional<Platform::Rect> here = CarPicking::DrawnRect(car);
    const std::optional<Platform::Rect> there =
        CarPicking::DrawnRect(car, {TutorialSystem::kStageStep * side, 0, 0});
    if (!here || !there) return;
    const float pad = here->width * 0.12f;
    std::vector<Platform::Rect> kept = {Grown(*here, pad), Grown(*there, pad)};
    if (const std::optional<Platform::Rect> pointer = ArrowRect(arrow)) kept.push_back(*pointer);
    std::vector<Platform::Rect> others;
    world.Q().Include<CarComp>().For<TransformComp>([&](Entity other, TransformComp&) {
        if (other == car) return;
        if (const std::optional<Platform::Rect> drawn = CarPicking::DrawnRect(other))
            others.push_back(*drawn);
    });
    const auto bounds = [&] {
        Platform::Rect all = kept.front();
        for (const Platform::Rect& k : kept) all = Union(all, k);
        return all;
    };
    // Every car drawn over what is kept is kept too.
    for (bool grew = true; grew;) {
        grew = false;
        for (auto it = others.begin(); it != others.end();) {
            const bool touches =
                std::any_of(kept.begin(), kept.end(),
                            [&](const Platform::Rect& k) { return Overlap(k, *it).has_value(); });
            if (touches) {
                kept.push_back(Grown(*it, pad * 0.5f));
                it = others.erase(it);
                grew = true;
            } else {
                ++it;
            }
        }
    }
    // The others stay out where a side can give way, else in.
    Platform::Rect frame = bounds();
    for (bool changed = true; changed;) {
        changed = false;
        for (auto it = others.begin(); it != others.end(); ++it) {
            if (!Overlap(frame, *it)) continue;
            if (std::optional<Platform::Rect> without = Excluding(frame, kept, *it)) {
                frame = *without;
                continue;
            }
            kept.push_back(Grown(*it, pad * 0.5f));
            others.erase(it);
            frame = Union(frame, bounds());
            changed = true;
            break;
        }
    }
    const float scale = overlay.canvas ? overlay.canvas->scaleFactor() : 1.0f;
    highlight.SetPosSize({frame.center(), frame.size() / scale});
}

// A swipe toward `side` (+1 right, -1 left) moving fast enough this frame.
bool SwipedToward(const Finger& f, float side) {
    if (f.DeltaInch().magnitude() <= TutorialSystem::kSwipeInchPerFrame) return false;
    const float leftward = f.startPos.x - f.pos.x;
    return side > 0 ? leftward < 0 : leftward > 0;
}

}  // namespace

void TutorialSystem::Awake() {
    firstTouch = false;
    holdsEndScreen = false;
    tutorialRoutine = Korvan::Core::Routine(TutorialRoutine());
}

void TutorialSystem::Update() {
    tutorialRoutine.Update();
}

bool TutorialSystem::IsCloseToTarget(Entity targetEntity) {
    if (FindTransform(targetEntity) == nullptr) return false;
    return CarPicking::PickCar(world(), FingerInput::Default().pos) == targetEntity;
}

Platform::Enumerator TutorialSystem::TutorialRoutine() {
    Korvan::Ecs::World& w = world();

    // Set-up of stage 1.
    bool firstStep = true;
    bool secondStep = false;
    Entity firstTargetEntity = Tagged(w, TutorialTag::FirstMoveTarget);
    const HighlightUIComp* found = TutorialUtils::HighlightCanvas(w);
    if (found == nullptr) Platform::Log::Error("TutorialSystem: the level has no overlay");
    // A copy: the overlay's pools are shared, so frames still come from the scene's overlay.
    const HighlightUIComp highlightCanvas = found ? *found : HighlightUIComp{};
    Entity swipe = Tagged(w, TutorialTag::Swipe1);
    Entity arrow = Tagged(w, TutorialTag::Arrow1);
    const std::array<Entity, 4> steps = {
        Tagged(w, TutorialTag::Step1UI), Tagged(w, TutorialTag::Step2UI),
        Tagged(w, TutorialTag::Step3UI), Tagged(w, TutorialTag::Step4UI)};

    ShowPanel(steps, 0);
    PlaceArrow(arrow, swipe, firstTargetEntity, 1);
    TutorialUtils::HideHand(w);
    highlightCanvas.ShowTint(true);
    Highlight highlight = highlightCanvas.NewHighlight();

    // Both stages: wait for a touch on the car, then for a fast swipe toward `side`; every
    // other finger is blanked meanwhile. A car that is missing or gone ends its stage, so the
    // level never stays locked.
    for (int stage = 0; stage < 2; ++stage) {
        const float side = stage == 0 ? 1.0f : -1.0f;
        bool& waiting = stage == 0 ? firstStep : secondStep;
        if (stage == 1) {
            highlightCanvas.ReleaseHighlight(highlight);
            highlightCanvas.ShowTint(false);
            firstTargetEntity = Tagged(w, TutorialTag::SecondMoveTarget);
            swipe = Tagged(w, TutorialTag::Swipe2);
            arrow = Tagged(w, TutorialTag::Arrow2);
            PlaceArrow(arrow, swipe, firstTargetEntity, side);
            ShowPanel(steps, 1);
            TutorialUtils::HideHand(w);
            highlightCanvas.ShowTint(true);
            highlight = highlightCanvas.NewHighlight();
            secondStep = true;
        }
        float blink = 0;
        while (waiting) {
            if (FindTransform(firstTargetEntity) == nullptr) {
                Platform::Log::Error("TutorialSystem: stage {0} has no car to move; skipped",
                                     stage + 1);
                firstTouch = false;
                waiting = false;
                break;
            }
            // Placed again each frame: a screen that changes size moves the road under it.
            PlaceArrow(arrow, swipe, firstTargetEntity, side);
            FrameStage(highlight, highlightCanvas, w, firstTargetEntity, arrow, side);
            const Finger f = FingerInput::Default();
            if (!firstTouch && f.downThisFrame && IsCloseToTarget(firstTargetEntity))
                firstTouch = true;
            // The stage's car glows while the finger that touched it is down; otherwise its
            // glow blinks, so it stands out from the cars framed with it.
            blink += Platform::Time::deltaTime();
            const bool blinkOn = std::fmod(blink, 2 * kMarkBlinkSeconds) < kMarkBlinkSeconds;
            HeldCar::Show(firstTargetEntity,
                          firstTouch && f.down ? !SwipedToward(f, side) : blinkOn);
            if (firstTouch && SwipedToward(f, side)) {
                firstTargetEntity.AddComponent(ChangeLine{Vector3{kStageStep * side, 0, 0}});
                firstTouch = false;
                waiting = false;
                co_yield nullptr;
            } else {
                FingerInput::ResetAll();
                co_yield nullptr;
            }
        }
    }

    // End: the closing panel, a while of free play, the last panel. A level that ends meanwhile
    // shows its end screen only once the last panel has been up long enough to read.
    ShowPanel(steps, 2);
    highlightCanvas.ReleaseHighlight(highlight);
    highlightCanvas.ShowTint(false);
    holdsEndScreen = true;
    Korvan::Core::Timer waitTimer(kEndWait);
    while (!waitTimer.Update(Platform::Time::deltaTime())) co_yield nullptr;
    ShowPanel(steps, 3);
    highlightCanvas.ShowTint(false);
    co_yield nullptr;
    Korvan::Core::Timer readTimer(kLastPanelReadTime);
    while (!readTimer.Update(Platform::Time::deltaTime())) co_yield nullptr;
    holdsEndScreen = false;
}

}  // namespace Game
