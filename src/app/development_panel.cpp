// The development panel, drawn with Dear ImGui.
#include "app/development_panel.h"

#include <imgui.h>

#include <string>
#include <vector>

#include "app/development_keys.h"
#include "korvan/cheat/cheat_manager.h"
#include "korvan/grid/grid_comp.h"
#include "korvan/services/ad_service.h"
#include "platform/input/key_code.h"
#include "platform/log/log.h"
#include "platform/reflect/reflect.h"

namespace App {
namespace {

using Korvan::Cheat::CheatManager;
using Korvan::Cheat::CheatObject;

// Draws one ImGui window with frame times, the running level's grid, ad buttons and an editor for
// every object in the cheat registry. The window is rebuilt on each call, and the state it shows
// is read afresh from the level, the ad service and CheatManager. Edited fields are written back
// at once, while buttons only queue a closure through QueueDevelopmentAction, so cheats and ads
// don't run in the middle of drawing. Those closures look their target up again when they run,
// because it may be gone by then.
std::string KeysText(const std::vector<Platform::KeyCode>& keys) {
    std::string text;
    for (Platform::KeyCode key : keys) {
        // Empty text marks the first key, which opens the bracket: keys A and B give " [A, B]",
        // and no keys give an empty string, so the label gets no suffix.
        text += text.empty() ? " [" : ", ";
        text += Platform::KeyCodeName(key);
    }
    return text.empty() ? text : text + "]";
}

// An editor for one value; true when it changed.
bool EditValue(const char* label, Platform::ReflectValue& value) {
    if (auto* b = std::get_if<bool>(&value)) return ImGui::Checkbox(label, b);
    if (auto* i = std::get_if<int>(&value)) return ImGui::InputInt(label, i);
    if (auto* f = std::get_if<float>(&value)) return ImGui::DragFloat(label, f, 0.1f);
    // Any other type is shown as read-only text, and the false result keeps the caller from
    // writing it back.
    ImGui::Text("%s: %s", label, Platform::ToString(value).c_str());
    return false;
}

// Finds the record again when the action runs: the registry may have changed meanwhile.
CheatObject* FindRecord(Platform::ReflectedObject object) {
    for (CheatObject& record : CheatManager::scannedObjects)
        if (record.trackedObject == object) return &record;
    return nullptr;
}

void DrawCheatObject(CheatObject& record) {
    void* instance = record.trackedObject.instance;
    for (const Platform::FieldInfo* field : record.trackedFields) {
        // Read gives a value to edit, not the field itself, so the change reaches the object only
        // through Write, and only in a frame where the editor reports one.
        Platform::ReflectValue value = field->Read(instance);
        if (EditValue(field->name.c_str(), value)) field->Write(instance, value);
    }
    for (Korvan::Cheat::Method& method : record.trackedMethods) {
        // ImGui identifies widgets by label within the ID stack; the method's address keeps equal
        // parameter or method names in one object apart.
        ImGui::PushID(&method);
        for (std::size_t p = 0; p < method.parameterValues.size(); ++p)
            EditValue(method.parameterInfos[p].name.c_str(), method.parameterValues[p]);
        const std::string label = method.methodInfo->name + "()" + KeysText(method.shortCut);
        if (ImGui::Button(label.c_str())) {
            // Copies of the object handle and the method pointer are captured instead of
            // references to the record, which may not survive until the action runs.
            const Platform::ReflectedObject object = record.trackedObject;
            const Platform::MethodInfo* info = method.methodInfo;
            QueueDevelopmentAction([object, info] {
                CheatObject* found = FindRecord(object);
                if (found == nullptr) return;
                for (const Korvan::Cheat::Method& m : found->trackedMethods)
                    if (m.methodInfo == info) {
                        // Passes the method entry found now, so the call uses the parameter values
                        // that entry holds at this moment, not those from the click.
                        CheatManager::Call(*found, m);
                        return;
                    }
            });
        }
        ImGui::PopID();
    }
    for (Korvan::Cheat::Trigger& trigger : record.triggers) {
        const std::string label = "Send " + trigger.fieldInfo->name + KeysText(trigger.shortCut);
        if (ImGui::Button(label.c_str())) {
            // The flag records which trigger was clicked; the queued call carries no argument of
            // its own.
            trigger.sendTrigger = true;
            QueueDevelopmentAction([] { CheatManager::SendTriggers(); });
        }
    }
}

void DrawLevel(Game::LevelController* level) {
    if (level == nullptr) {
        ImGui::TextUnformatted("No level running");
        return;
    }
    const Korvan::Ecs::World& world = *level->world;
    ImGui::Text("Entities %d   Archetypes %d", world.AliveCount(), world.ArchetypeCount());
    Korvan::Grid::GridComp* grid = Korvan::Grid::FindGrid(*level->world);
    // The entity counts above are still shown when the level has no grid yet.
    if (grid == nullptr || !grid->gridContainer) return;
    const Platform::Vector2Int size = grid->description().size;
    int occupied = 0;
    // Rows are collected first because the occupied total, known only after the full scan, is
    // printed above them. A row of three cells with the middle one taken reads ". # . ".
    std::vector<std::string> rows;
    // The top row first, as the road is seen.
    for (int y = size.y - 1; y >= 0; --y) {
        std::string row;
        for (int x = 0; x < size.x; ++x) {
            const bool full = !grid->IsEmpty(x, y);
            occupied += full ? 1 : 0;
            row += full ? "# " : ". ";
        }
        rows.push_back(std::move(row));
    }
    ImGui::Text("Grid %d x %d, %d occupied", size.x, size.y, occupied);
    for (const std::string& row : rows) ImGui::TextUnformatted(row.c_str());
}

// The ad service's three formats, through whatever handler it has (the fake popups in
// development mode).
void DrawAds() {
    Korvan::Services::AdService* ads = Korvan::Services::AdService::Instance();
    if (ads == nullptr) return;
    ImGui::Separator();
    ImGui::TextUnformatted("Ads");
    if (ImGui::Button("Interstitial"))
        QueueDevelopmentAction([] {
            if (auto* service = Korvan::Services::AdService::Instance())
                service->ShowInter([] { Platform::Log::Info("[Dev] interstitial closed"); });
        });
    ImGui::SameLine();
    if (ImGui::Button("Rewarded"))
        QueueDevelopmentAction([] {
            if (auto* service = Korvan::Services::AdService::Instance())
                service->ShowRewarded([](bool watched) {
                    Platform::Log::Info("[Dev] rewarded ad closed, watched: {}", watched);
                });
        });
    ImGui::SameLine();
    if (ImGui::Button(ads->ShowingBanner() ? "Hide banner" : "Banner"))
        QueueDevelopmentAction([] {
            auto* service = Korvan::Services::AdService::Instance();
            if (!service) return;
            // Asks again when the action runs, as the banner may have changed since the label was
            // drawn.
            if (service->ShowingBanner()) {
                service->HideBanner();
            } else {
                service->ShowBanner();
            }
        });
}

}  // namespace

void DrawDevelopmentPanel(const FrameStats& times, Game::RunningLevel& level) {
    // Below the HUD's top row, so its buttons stay reachable.
    const ImVec2 display = ImGui::GetIO().DisplaySize;
    // FirstUseEver applies these values only when ImGui has no stored placement, so a window the
    // user moved stays put. On a display 1000 high it starts at y = 120 and is 400 tall.
    ImGui::SetNextWindowPos({8, display.y * 0.12f}, ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize({330, display.y * 0.4f}, ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowBgAlpha(0.8f);
    if (!ImGui::Begin("Development (F1)")) {
        // ImGui requires End after every Begin, even when Begin returns false for a collapsed
        // window.
        ImGui::End();
        return;
    }
    // Mean frame time in milliseconds, so 20 ms reads as 50 fps; the check below avoids dividing
    // by zero while the mean is 0.
    const double average = times.RecentMean(60);
    ImGui::Text("Frame %.2f ms (avg %.2f ms, %.0f fps)", times.last(), average,
                average > 0 ? 1000.0 / average : 0.0);
    DrawLevel(level.get());
    DrawAds();
    ImGui::Separator();
    ImGui::TextUnformatted("Cheats");
    for (std::size_t i = 0; i < CheatManager::scannedObjects.size(); ++i) {
        CheatObject& record = CheatManager::scannedObjects[i];
        // Titles are type names, so two objects of one type would share a header state without the
        // index in the ID.
        ImGui::PushID(static_cast<int>(i));
        const std::string title = record.trackedObject.type->name;
        if (ImGui::CollapsingHeader(title.c_str(), ImGuiTreeNodeFlags_DefaultOpen))
            DrawCheatObject(record);
        ImGui::PopID();
    }
    ImGui::End();
}

}  // namespace App
