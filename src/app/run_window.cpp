// Window and screenshot runs, and the development overlay's panel (F1 shows and hides it; the
// development keys are in development_keys.h).
#include "app/run_window.h"

#include <imgui.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <optional>
#include <vector>

#include "app/development_keys.h"
#include "app/input_script.h"
#include "app/interrupts.h"
#include "app/level_trace.h"
#include "app/run.h"
#include "app/run_plan.h"
#include "game/level/level_controller.h"
#include "korvan/cheat/cheat_manager.h"
#include "korvan/ecs/filter.h"
#include "korvan/grid/grid_comp.h"
#include "korvan/services/ad_service.h"
#include "platform/app/application.h"
#include "platform/audio/audio.h"
#include "platform/engine/engine.h"
#include "platform/glfw/glfw_backend.h"
#include "platform/glfw/screenshot_backend.h"
#include "platform/headless/headless_backend.h"
#include "platform/input/input.h"
#include "platform/input/screen.h"
#include "platform/log/log.h"
#include "platform/time/time.h"

namespace App {
namespace {

using Clock = std::chrono::steady_clock;
using Korvan::Cheat::CheatManager;
using Korvan::Cheat::CheatObject;

constexpr int kWindowWidth = 540;
constexpr int kWindowHeight = 960;

double Milliseconds(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// --- the development overlay's panel ---

std::string KeysText(const std::vector<Platform::KeyCode>& keys) {
    std::string text;
    for (Platform::KeyCode key : keys) {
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
        Platform::ReflectValue value = field->Read(instance);
        if (EditValue(field->name.c_str(), value)) field->Write(instance, value);
    }
    for (Korvan::Cheat::Method& method : record.trackedMethods) {
        ImGui::PushID(&method);
        for (std::size_t p = 0; p < method.parameterValues.size(); ++p)
            EditValue(method.parameterInfos[p].name.c_str(), method.parameterValues[p]);
        const std::string label = method.methodInfo->name + "()" + KeysText(method.shortCut);
        if (ImGui::Button(label.c_str())) {
            const Platform::ReflectedObject object = record.trackedObject;
            const Platform::MethodInfo* info = method.methodInfo;
            QueueDevelopmentAction([object, info] {
                CheatObject* found = FindRecord(object);
                if (found == nullptr) return;
                for (const Korvan::Cheat::Method& m : found->trackedMethods)
                    if (m.methodInfo == info) {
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
            trigger.sendTrigger = true;
            QueueDevelopmentAction([] { CheatManager::SendTriggers(); });
        }
    }
}

void DrawLevel() {
    Platform::Ref<Game::LevelController> level = Game::LevelController::current();
    if (!level || !level->world) {
        ImGui::TextUnformatted("No level running");
        return;
    }
    const Korvan::Ecs::World& world = *level->world;
    ImGui::Text("Entities %d   Archetypes %d", world.AliveCount(), world.ArchetypeCount());
    Korvan::Grid::GridComp* grid = Korvan::Grid::FindGrid(*level->world);
    if (grid == nullptr || !grid->gridContainer) return;
    const Platform::Vector2Int size = grid->description().size;
    int occupied = 0;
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

struct FrameTimes {
    std::vector<double> all;  // milliseconds per frame, in order

    void Add(double ms) { all.push_back(ms); }
    double last() const { return all.empty() ? 0 : all.back(); }
    // Over the most recent `count` frames.
    double Average(std::size_t count) const {
        const std::size_t n = std::min(count, all.size());
        double sum = 0;
        for (std::size_t i = all.size() - n; i < all.size(); ++i) sum += all[i];
        return n == 0 ? 0 : sum / static_cast<double>(n);
    }
};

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
            if (service->ShowingBanner()) {
                service->HideBanner();
            } else {
                service->ShowBanner();
            }
        });
}

void DrawPanel(const FrameTimes& times) {
    // Below the HUD's top row, so its buttons stay reachable.
    const ImVec2 display = ImGui::GetIO().DisplaySize;
    ImGui::SetNextWindowPos({8, display.y * 0.12f}, ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize({330, display.y * 0.4f}, ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowBgAlpha(0.8f);
    if (!ImGui::Begin("Development (F1)")) {
        ImGui::End();
        return;
    }
    const double average = times.Average(60);
    ImGui::Text("Frame %.2f ms (avg %.2f ms, %.0f fps)", times.last(), average,
                average > 0 ? 1000.0 / average : 0.0);
    DrawLevel();
    DrawAds();
    ImGui::Separator();
    ImGui::TextUnformatted("Cheats");
    for (std::size_t i = 0; i < CheatManager::scannedObjects.size(); ++i) {
        CheatObject& record = CheatManager::scannedObjects[i];
        ImGui::PushID(static_cast<int>(i));
        const std::string title = record.trackedObject.type->name;
        if (ImGui::CollapsingHeader(title.c_str(), ImGuiTreeNodeFlags_DefaultOpen))
            DrawCheatObject(record);
        ImGui::PopID();
    }
    ImGui::End();
}

double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const std::size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

}  // namespace

int RunWindow(const Options& options) {
    const Clock::time_point started = Clock::now();
    std::string whyNot;
    if (!Platform::GlfwWindow::Initialize(&whyNot)) {
        std::fprintf(stderr, "traffic: no display for a window (%s), running headless\n",
                     whyNot.c_str());
        return RunHeadless(options);
    }
    RunPlan plan = PlanRun(options);
    if (plan.exitCode != 0) return plan.exitCode;
    CatchInterrupts();

    Platform::WindowOptions window;
    window.width = options.screenGiven ? options.screenWidth : kWindowWidth;
    window.height = options.screenGiven ? options.screenHeight : kWindowHeight;
    window.vsync = options.vsync;
    Platform::GlfwBackend backend;
    if (!backend.Open(window, options.dev)) return 1;
    Platform::AudioSession audio(true);

    FrameTimes times;
    if (Platform::ImGuiLayer* overlay = backend.overlay())
        overlay->AddPanel([&times] { DrawPanel(times); });

    Platform::Engine engine(backend);
    backend.Attach(engine);
    if (!engine.Boot(plan.firstScene)) return 1;
    InstallDevelopmentKeys([&backend] {
        if (Platform::ImGuiLayer* overlay = backend.overlay())
            overlay->SetPanelsShown(!overlay->panelsShown());
    });

    // A script steps by --dt (1/60 by default) so that it plays as it does headless; so does
    // any run given --dt. With vsync a step is a frame at 60 Hz: real time.
    const bool fixedStep = options.dtGiven || !plan.actions.empty();
    if (fixedStep) UseFixedDelta(static_cast<float>(options.dt));
    // A --script plays in the window as it would headless, then the mouse takes over.
    Platform::HeadlessBackend scriptedInput;
    std::optional<ScriptPlayer> script;
    if (!plan.actions.empty()) {
        script.emplace(std::move(plan.actions), LocateCell);
        backend.UseScriptedInput(&scriptedInput);
    }

    long frames = 0;
    Clock::time_point last = Clock::now();
    double firstFrameMs = 0;
    GracefulInterrupts graceful;
    while (engine.running() && !Interrupted() && (!options.frames || frames < *options.frames)) {
        const Clock::time_point begin = Clock::now();
        // The first frame takes the nominal step; later ones the real time since the last.
        const float dt = fixedStep     ? static_cast<float>(options.dt)
                         : frames == 0 ? 1.0f / 60.0f
                                       : static_cast<float>(Milliseconds(begin - last) / 1000.0);
        last = begin;
        if (script && script->finished()) {
            backend.UseScriptedInput(nullptr);
            script.reset();
        }
        if (script) script->Feed(scriptedInput, Platform::Time::time() + dt);
        engine.Step(dt);
        const Clock::time_point end = Clock::now();
        times.Add(Milliseconds(end - begin));
        if (frames == 0) firstFrameMs = Milliseconds(end - started);
        ++frames;
    }
    graceful.End();
    if (plan.level) {
        // How the level stood at the end, in the line a headless run prints.
        Platform::Ref<Game::LevelController> level = Game::LevelController::current();
        std::printf("%s\n", SummaryLine(level.get(), frames).c_str());
        std::fflush(stdout);
    }
    engine.Shutdown();
    // The first frame builds shaders and the font atlas: it is reported on its own.
    std::vector<double> steady(times.all.begin() + (times.all.size() > 1 ? 1 : 0), times.all.end());
    const double worst = steady.empty() ? 0 : *std::max_element(steady.begin(), steady.end());
    Platform::Log::Info(
        "window run: {} frames at {} x {}, median {:.2f} ms, worst {:.2f} ms, first frame shown "
        "{:.0f} ms after start; last frame {} meshes, {} labels, {} widgets ({})",
        frames, Platform::Screen::width(), Platform::Screen::height(), Median(steady), worst,
        firstFrameMs, backend.renderer().drawnMeshes(), backend.renderer().drawnLabels(),
        backend.renderer().drawnWidgets(), Platform::Application::graphicsDeviceName());
    return 0;
}

int RunScreenshot(const Options& options, const std::string& firstScene) {
    std::string whyNot;
    if (!Platform::GlfwWindow::Initialize(&whyNot)) {
        std::fprintf(stderr, "traffic: --screenshot needs a display for OpenGL (%s)\n",
                     whyNot.c_str());
        return 1;
    }
    RunPlan plan = PlanRun(options);
    if (plan.exitCode != 0) return plan.exitCode;

    Platform::HeadlessBackend input;
    input.SetScreen(options.screenGiven ? options.screenWidth : kWindowWidth,
                    options.screenGiven ? options.screenHeight : kWindowHeight);
    Platform::ScreenshotBackend backend(input);
    if (!backend.Open()) return 1;
    const long frame = options.frames.value_or(1);
    backend.CaptureAtFrame(frame, *options.screenshot);

    Platform::Engine engine(backend);
    if (!engine.Boot(firstScene.empty() ? plan.firstScene : firstScene)) return 1;
    InstallDevelopmentKeys(nullptr);
    const float dt = static_cast<float>(options.dt);
    UseFixedDelta(dt);

    bool written = false;
    if (frame == 0) {
        written = backend.Capture(*options.screenshot);
    } else {
        ScriptPlayer player(std::move(plan.actions), LocateCell);
        for (long frames = 0; engine.running() && !backend.captured() && frames < frame; ++frames) {
            player.Feed(input, Platform::Time::time() + dt);
            engine.Step(dt);
        }
        written = backend.succeeded();
    }
    engine.Shutdown();
    if (!written) {
        std::fprintf(stderr, "traffic: no screenshot written to %s\n", options.screenshot->c_str());
        return 1;
    }
    return 0;
}

}  // namespace App

#if defined(__SANITIZE_ADDRESS__)
// Sanitized builds: Mesa's thread-local storage confuses LeakSanitizer's interception of TLS
// lookups, which then crashes its exit-time check; without the interception leaks are still
// found.
extern "C" __attribute__((used)) const char* __lsan_default_options() {
    return "intercept_tls_get_addr=0";
}
#endif
