// Reading the running game for the page's test hook.
#include "app/page_hook.h"

#include <nlohmann/json.hpp>

#include "app/run_plan.h"
#include "game/cars/car_comp.h"
#include "game/cars/car_picking.h"
#include "game/level/level_state.h"
#include "game/level/running_level.h"
#include "game/scenes/custom_scene_manager.h"
#include "game/scenes/scene_loader_mono.h"
#include "korvan/bridge/transform_comp.h"
#include "korvan/ecs/filter.h"
#include "korvan/grid/grid_comp.h"
#include "platform/object/game_object.h"
#include "platform/object/rect_transform.h"
#include "platform/scene/find_objects.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform_utility.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_input.h"

namespace App {

// Answers questions about the running game by looking it up afresh on each call; nothing is kept
// between calls. Cells go through LocateCell, cars through the level's entity world and grid to
// the rectangle they are drawn in, and buttons through a raycast at their middle. Whatever is
// missing on the way, such as the level, the grid or the canvas, ends in an empty optional, so
// callers have to check before they use a point.
bool LevelShown() {
    return Game::RunningLevel().get() != nullptr &&
           !Platform::FindObjectOfType<Game::SceneLoaderMono>(true);
}

// The keys are found by name, not by position: nlohmann's default object sorts them when it is
// dumped. dump throws on text that is not valid UTF-8, so the names put in here must be.
std::string PageStatusJson(const LoopFigures& figures) {
    nlohmann::json status;
    status["scene"] = Platform::SceneManager::GetActiveScene().name();
    status["level"] = Game::CustomSceneManager::CurrentLevelNo();
    Game::LevelController* level = Game::RunningLevel().get();
    status["state"] =
        level ? std::string(Game::GameStateName(level->levelState().state)) : std::string();
    status["frames"] = figures.frames;
    // Both branches have to be json for the conditional to compile; the default one is written as
    // null.
    status["firstLevelFrameMs"] =
        figures.firstLevelFrameMs ? nlohmann::json(*figures.firstLevelFrameMs) : nlohmann::json();
    status["frameMs"] = figures.frameMs;
    return status.dump();
}

std::optional<Platform::Vector2> CellCentreOnScreen(Platform::Vector2Int cell) {
    std::optional<CellOnScreen> found = LocateCell(cell);
    if (!found) return std::nullopt;
    return found->centre;
}

// An entity id takes precedence, and the cell is then not looked at.
std::optional<Platform::Vector2> CarPointOnScreen(const CarTarget& target, Platform::Vector2 at) {
    Game::LevelController* level = Game::RunningLevel().get();
    if (level == nullptr) return std::nullopt;
    Korvan::Ecs::Entity car = Korvan::Ecs::Entity::Null;
    if (target.entity) {
        level->world->Q().Include<Game::CarComp>().For<Korvan::Bridge::TransformComp>(
            [&](Korvan::Ecs::Entity e, Korvan::Bridge::TransformComp&) {
                // Compares the index part of the id only. Without a match, car stays Null.
                if (e.id.idx == *target.entity) car = e;
            });
    } else if (Korvan::Grid::GridComp* grid = Korvan::Grid::FindGrid(*level->world);
               grid && grid->gridContainer && !grid->description().IsOutOfBounds(target.cell)) {
        car = grid->GetCell(target.cell);
    }
    // car may still be Null here, so this relies on DrawnRect returning nothing for it.
    const std::optional<Platform::Rect> frame = Game::CarPicking::DrawnRect(car);
    if (!frame) return std::nullopt;
    // With xMin 100, width 40 and at.x 0.5 the point lies at x 120. The fractions are not clamped,
    // so values outside 0 to 1 give a point beside the car.
    return Platform::Vector2{frame->xMin() + frame->width * at.x,
                             frame->yMin() + frame->height * at.y};
}

namespace {

bool Captioned(const Platform::Button& button, std::string_view label) {
    // The caption must match exactly, and texts that are switched off do not count.
    for (const Platform::Text* text : button.gameObject()->GetScriptsInChildren<Platform::Text>())
        if (text->enabled() && text->text == label) return true;
    return false;
}

}  // namespace

std::optional<Platform::Vector2> ButtonCentreOnScreen(std::string_view label) {
    for (Platform::Button* button : Platform::FindObjectsOfType<Platform::Button>()) {
        // A button that fails a test is passed over, not final: with two of the same caption, the
        // second is still found when the first is covered.
        if (!button->IsInteractable() || !Captioned(*button, label)) continue;
        Platform::Graphic* graphic = button->targetGraphic();
        Platform::Canvas* canvas = graphic ? graphic->canvas() : nullptr;
        if (canvas == nullptr || !canvas->isDrawn()) continue;
        const auto corners = button->gameObject()->rectTransform()->GetWorldCorners();
        // Corners 0 and 2 lie diagonally opposite, so half their sum is the middle even of a
        // rotated button.
        const Platform::Vector3 middle = (corners[0] + corners[2]) * 0.5f;
        const Platform::Vector2 point =
            Platform::RectTransformUtility::WorldToScreenPoint(canvas->eventCamera(), middle);
        if (Platform::UIInput::ButtonFor(Platform::UIInput::RaycastTopmost(point)) == button)
            return point;
    }
    return std::nullopt;
}

}  // namespace App
