// Window and screenshot runs: the game in a desktop window, or one frame drawn offscreen into a
// PNG. The development overlay's panel is in development_panel.h, its keys in
// development_keys.h.
#include "app/run_window.h"

#include <chrono>
#include <cstdio>
#include <optional>

#include "app/development_keys.h"
#include "app/development_panel.h"
#include "app/frame_loop.h"
#include "app/input_script.h"
#include "app/interrupts.h"
#include "app/level_trace.h"
#include "app/run.h"
#include "app/run_plan.h"
#include "game/level/running_level.h"
#include "platform/app/application.h"
#include "platform/audio/audio.h"
#include "platform/backends/glfw/glfw_backend.h"
#include "platform/backends/glfw/screenshot_backend.h"
#include "platform/backends/headless/headless_backend.h"
#include "platform/engine/engine.h"
#include "platform/input/screen.h"
#include "platform/io/output_file.h"
#include "platform/log/log.h"
#include "platform/time/time.h"

namespace App {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kWindowWidth = 540;
constexpr int kWindowHeight = 960;

double Milliseconds(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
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

    Game::RunningLevel level;
    FrameLoop loop(engine, fixedStep ? FrameClock::Fixed(static_cast<float>(options.dt))
                                     : FrameClock::RealTime());
    loop.maxFrames = options.frames;
    loop.feedInput = [&](double frameTime) {
        if (script && script->finished()) {
            backend.UseScriptedInput(nullptr);
            script.reset();
        }
        if (script) script->Feed(scriptedInput, frameTime);
    };
    double firstFrameMs = 0;
    loop.afterFrame = [&] {
        if (loop.frames() == 1) firstFrameMs = Milliseconds(Clock::now() - started);
        return true;
    };
    if (Platform::ImGuiLayer* overlay = backend.overlay())
        overlay->AddPanel([&] { DrawDevelopmentPanel(loop.stats(), level); });
    const long frames = loop.Run();

    if (plan.level) {
        // How the level stood at the end, in the line a headless run prints.
        std::printf("%s\n", SummaryLine(level.get(), frames).c_str());
        Platform::FlushStandardOutput(nullptr);
    }
    engine.Shutdown();
    // The first frame builds shaders and the font atlas: it is reported on its own.
    const FrameStats& times = loop.stats();
    Platform::Log::Info(
        "window run: {} frames at {} x {}, median {:.2f} ms, worst {:.2f} ms, first frame shown "
        "{:.0f} ms after start; last frame {} meshes, {} labels, {} widgets ({})",
        frames, Platform::Screen::width(), Platform::Screen::height(), times.SteadyMedian(),
        times.SteadyWorst(), firstFrameMs, backend.renderer().drawnMeshes(),
        backend.renderer().drawnLabels(), backend.renderer().drawnWidgets(),
        Platform::Application::graphicsDeviceName());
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
        FrameLoop loop(engine, FrameClock::Fixed(dt));
        loop.maxFrames = frame;
        loop.feedInput = [&](double frameTime) { player.Feed(input, frameTime); };
        loop.afterFrame = [&] { return !backend.captured(); };
        loop.Run();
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
