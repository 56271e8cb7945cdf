// Registration of the game's templates and scenes.
#include "game/content/content_module.h"

#include "game/content/car_templates.h"
#include "game/content/end_screens.h"
#include "game/content/fake_ad_popups.h"
#include "game/content/hit_effect.h"
#include "game/content/hud_templates.h"
#include "game/content/level_scene.h"
#include "game/content/road_pieces.h"
#include "game/content/service_provider_template.h"
#include "game/content/tutorial_overlay.h"
#include "game/feedback/game_feedback_mono.h"
#include "platform/resources/resources.h"

namespace Game {

// Makes the game's content known to the platform at boot. The templates go to Resources, where the
// level builder looks several of them up by name and falls back on the recipe itself when a name
// is missing. The levels are covered by one path prefix instead of a registration each.
void RegisterContent() {
    Platform::Resources::Register(ParkedCarTemplate());
    Platform::Resources::Register(MovingCarTemplate());
    Platform::Resources::Register(HitEffectTemplate());
    Platform::Resources::Register(RoadPieceTemplate());
    Platform::Resources::Register(ServiceProviderTemplate());
    RegisterFakeAdPopups();
    Platform::Resources::Register(HudTemplate());
    Platform::Resources::Register(LevelCompleteTemplate());
    Platform::Resources::Register(LevelFailedTemplate());
    Platform::Resources::Register(TutorialOverlayTemplate());
    // A new level file needs no line here: a path under the prefix is resolved to its file when
    // that scene loads.
    RegisterLevelScenes();
    GameFeedbackMono::RegisterStartupHook();
}

}  // namespace Game
