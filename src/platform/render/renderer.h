// Renderer: one frame of the scene into the bound framebuffer, in this order:
//   1. clear to RenderSettings' background colour;
//   2. through Camera::main(): every visible MeshRenderer (mesh_pass.h), then the 3D text
//      labels, then, in development mode, the debug lines and their labels;
//   3. the screen passes, in the order added, in pixels with the origin at the bottom-left:
//      the UI draws here (canvases in sorting order, images, texts, buttons).
// Without a main camera only the clear and the screen passes run. Needs a current OpenGL 3.3
// core (or ES 3.0) context from Init on; the owner keeps the context alive as long as it.
#pragma once

#include <functional>
#include <vector>

#include "platform/math/matrix4x4.h"
#include "platform/render/font_atlas.h"
#include "platform/render/line_pass.h"
#include "platform/render/mesh_pass.h"
#include "platform/render/quad_batch.h"

namespace Platform {

// What a screen pass draws with: its batch is begun before the call and drawn after it, over
// everything drawn so far.
struct ScreenDraw {
    QuadBatch& batch;
    const FontAtlas& font;
    int width;
    int height;
};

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

private:
    void DrawLabels(const Matrix4x4& worldToProjection);
    void DrawDebugTexts(int width, int height);

    FontAtlas font_;
    MeshPass meshes_;
    LinePass lines_;
    QuadBatch worldQuads_;
    QuadBatch screenQuads_;
    std::vector<ScreenPass> screenPasses_;
    int labels_ = 0;
};

}  // namespace Platform
