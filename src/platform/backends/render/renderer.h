// Renderer: one frame of the scene into the bound framebuffer, in this order:
//   1. clear to RenderSettings' background colour;
//   2. through Camera::main() (shaken by CameraShake): every visible MeshRenderer
//      (mesh_pass.h), then the 3D text labels tall enough to read, the world's particles
//      (particle_pass.h), then, in development mode, the debug lines and their labels;
//   3. the UI (ui_pass.h: canvases in sorting order, images, texts, buttons);
//   4. the screen passes added by the app, in the order added, in pixels with the origin at
//      the bottom-left;
//   5. the screen's particles, over everything.
// Without a main camera only the clear, the UI and the screen passes run. Needs a current
// OpenGL 3.3 core (or ES 3.0) context from Init on; the owner keeps the context alive as long as
// it.
//
//   Renderer renderer;                       // owned by the GLFW, screenshot and web backends
//   if (!renderer.Init()) return false;      // once the context is current
//   renderer.Render(framebufferWidth, framebufferHeight);   // every frame, then swap
#pragma once

#include <functional>
#include <vector>

#include "platform/backends/render/font_atlas.h"
#include "platform/backends/render/line_pass.h"
#include "platform/backends/render/mesh_pass.h"
#include "platform/backends/render/particle_pass.h"
#include "platform/backends/render/quad_batch.h"
#include "platform/backends/render/screen_draw.h"
#include "platform/backends/render/ui_pass.h"
#include "platform/math/matrix4x4.h"

namespace Platform {

class Renderer {
public:
    using ScreenPass = std::function<void(ScreenDraw&)>;

    // False (logged) when a shader does not build; a missing font only loses the text.
    bool Init();
    void Render(int width, int height);

    void AddScreenPass(ScreenPass pass) { screenPasses_.push_back(std::move(pass)); }

    const FontAtlas& font() const { return font_; }
    int drawnMeshes() const { return meshes_.drawnCount(); }
    int drawnLabels() const { return labels_; }
    int drawnWidgets() const { return ui_.drawnCount(); }
    int drawnParticles() const { return particles_.drawnCount(); }

private:
    void DrawLabels(const Matrix4x4& worldToProjection, int height);
    void DrawDebugTexts(int width, int height);

    FontAtlas font_;
    MeshPass meshes_;
    LinePass lines_;
    QuadBatch worldQuads_;
    QuadBatch screenQuads_;
    UiPass ui_;
    ParticlePass particles_;
    std::vector<ScreenPass> screenPasses_;
    int labels_ = 0;
};

}  // namespace Platform
