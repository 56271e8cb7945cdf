// Backend: what the engine needs from a platform (headless, desktop window, browser).
//
//   class ScriptedBackend : public Backend {
//       void PollInput() override { Input::SetFrame(NextFrame()); }
//       void Render() override {}   // nothing to draw on
//   };
#pragma once

namespace Platform {

class Backend {
public:
    virtual ~Backend() = default;
    // Step 1 of the frame: write this frame's Input and Screen.
    virtual void PollInput() = 0;
    // Step 8: draw the frame. Nothing without a window.
    virtual void Render() {}
};

}  // namespace Platform
