// The application: development mode, version, platform facts (phone or not, graphics device),
// target frame rate, and the request to quit. Focus, pause and quit notifications reach the
// scripts through Engine::NotifyFocus / NotifyPause / NotifyQuit.
//
//   if (Application::IsDevelopment()) ShowCheats();
//   Application::SetTargetFrameRate(60);
//   Application::Quit();                  // Engine::running() turns false after this frame
#pragma once

#include <string>

namespace Platform {

class Application {
public:
    // Development mode is what the framework calls "running in the editor": on with --dev.
    static bool IsDevelopment();
    static void SetDevelopment(bool on);

    static std::string Version();

    // A phone or tablet (touches are the input), as the backend reports it; false by default.
    static bool isMobilePlatform();
    static void SetMobilePlatform(bool mobile);

    // Frames per second the loop aims for; -1 (the default) leaves it to the platform.
    static int targetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    // As the backend reports it; "Headless" without a window.
    static const std::string& graphicsDeviceName();
    static void SetGraphicsDeviceName(std::string name);

    // Asks the loop to stop after the current frame.
    static void Quit();
    static bool quitRequested();

    // Whether the application has focus / is paused, as last notified.
    static bool isFocused();
    static bool isPaused();
    static void SetFocused(bool focused);
    static void SetPaused(bool paused);

    // Everything above back to its default, development mode included (tests).
    static void Reset();
};

}  // namespace Platform
