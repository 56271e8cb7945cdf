// traffic in a web page: the game from the preload scene in the page's canvas, one frame per
// animation frame of the browser, with its progress in the browser's storage. The page's test
// hook reads the game through the traffic_* functions below (page_hook.h).
#include <emscripten.h>

#include <optional>
#include <string>

#include "app/frame_loop.h"
#include "app/page_hook.h"
#include "app/run.h"
#include "platform/audio/audio.h"
#include "platform/backends/web/browser_backend.h"
#include "platform/backends/web/browser_haptics.h"
#include "platform/backends/web/canvas_scale.h"
#include "platform/engine/engine.h"
#include "platform/io/persistent_data.h"
#include "platform/log/log.h"

namespace {

// Where browser_store.js mounts the browser's storage.
constexpr const char* kStoreFolder = "/persist";

struct WebProgram {
    Platform::BrowserBackend backend;
    Platform::Engine engine{backend};
    // Real time; the first frame after the page was hidden again takes the nominal step.
    App::FrameLoop loop{engine,
                        App::FrameClock::RealTime([this] { return backend.TakeResumed(); })};
    App::LoopFigures figures;

    WebProgram() {
        loop.afterFrame = [this] {
            figures.frames = loop.frames();
            figures.frameMs = loop.stats().RecentMean();
            if (!figures.firstLevelFrameMs && App::LevelShown())
                figures.firstLevelFrameMs = emscripten_get_now();
            return true;
        };
    }

    // One animation frame of the browser.
    void Frame() {
        if (loop.ended() || loop.Frame()) return;
        // The game quit: the page stays, showing the last frame.
        engine.Shutdown();
        emscripten_cancel_main_loop();
    }
};

WebProgram* g_program = nullptr;

// In place of the loading text, for a page that cannot run the game.
EM_JS(void, ShowPageMessage, (const char* text), {
    var box = document.getElementById("loading");
    if (box) {
        box.textContent = UTF8ToString(text);
        box.style.display = "block";
    }
});

void RunFrame() {
    g_program->Frame();
}

std::string g_answer;

const char* Answer(std::string text) {
    g_answer = std::move(text);
    return g_answer.c_str();
}

const char* PointAnswer(std::optional<Platform::Vector2> screenPoint) {
    if (!screenPoint) return Answer("null");
    const Platform::Vector2 css = g_program->backend.canvas().ToCss(*screenPoint);
    return Answer("{\"x\":" + std::to_string(css.x) + ",\"y\":" + std::to_string(css.y) + "}");
}

}  // namespace

extern "C" {

// JSON of App::PageStatusJson.
EMSCRIPTEN_KEEPALIVE const char* traffic_status() {
    return Answer(g_program ? App::PageStatusJson(g_program->figures) : std::string("null"));
}

// {"x", "y"} in CSS pixels from the canvas's top-left, or null.
EMSCRIPTEN_KEEPALIVE const char* traffic_cell_to_canvas_css(int x, int y) {
    return g_program ? PointAnswer(App::CellCentreOnScreen({x, y})) : Answer("null");
}

// A point of a car as drawn (App::CarPointOnScreen): by entity id when entity >= 0, else by the
// cell (x, y); u, v run 0..1 across the car's drawn frame from its lower left.
EMSCRIPTEN_KEEPALIVE const char* traffic_car_to_canvas_css(int entity, int x, int y, float u,
                                                           float v) {
    if (!g_program) return Answer("null");
    App::CarTarget target;
    if (entity >= 0) target.entity = entity;
    target.cell = {x, y};
    return PointAnswer(App::CarPointOnScreen(target, {u, v}));
}

EMSCRIPTEN_KEEPALIVE const char* traffic_button_to_canvas_css(const char* label) {
    return g_program && label ? PointAnswer(App::ButtonCentreOnScreen(label)) : Answer("null");
}

}  // extern "C"

int main() {
    Platform::PersistentData::SetPath(kStoreFolder);
    App::InstallGame();
    // Never freed: the page runs the program until it closes, and the main loop below leaves
    // main's stack behind.
    g_program = new WebProgram();
    if (!g_program->backend.Open()) {
        ShowPageMessage("This browser cannot show the game: it has no WebGL 2.");
        return 1;
    }
    g_program->backend.Attach(g_program->engine);
    // Open for the page's life; the browser lets it sound from the first touch or click on.
    Platform::Audio::OpenDevice();
    Platform::UseBrowserVibration();
    if (!g_program->engine.Boot(App::kFirstScene)) {
        ShowPageMessage("The game could not start; the console says why.");
        return 1;
    }
    Platform::Log::Info(
        "Web: booted {0:.0f} ms after the page opened; progress kept in the browser's "
        "storage",
        emscripten_get_now());
    emscripten_set_main_loop(RunFrame, 0, 1);
    return 0;
}
