// The frame's passes.
#include "platform/backends/render/renderer.h"

#include "platform/app/application.h"
#include "platform/backends/render/screen_size.h"
#include "platform/camera/camera.h"
#include "platform/camera/camera_shake.h"
#include "platform/debug/debug_lines.h"
#include "platform/graphics/render_settings.h"
#include "platform/object/script.h"
#include "platform/ui/text_label_3d.h"

namespace Platform {

bool Renderer::Init() {
    font_.Load(FontAtlas::DefaultFontPath());
    return meshes_.Init() && lines_.Init() && worldQuads_.Init() && screenQuads_.Init() &&
           particles_.Init();
}

void Renderer::Render(int width, int height) {
    glViewport(0, 0, width, height);
    const Color background = RenderSettings::backgroundColor();
    glClearColor(background.r, background.g, background.b, 1.0f);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    labels_ = 0;
    if (Camera* camera = Camera::main()) {
        // A shake moves the picture, not the camera.
        const Vector3 right = camera->transform()->right();
        const Vector3 up = camera->transform()->up();
        const Vector2 shake = CameraShake::Offset();
        const Matrix4x4 worldToProjection = camera->worldToProjectionMatrix() *
                                            Matrix4x4::Translate(-(right * shake.x + up * shake.y));
        meshes_.Draw(worldToProjection, height);
        DrawLabels(worldToProjection, height);
        particles_.DrawWorld(worldToProjection, right, up);
        if (Application::IsDevelopment()) {
            lines_.Draw(worldToProjection);
            DrawDebugTexts(width, height);
        }
    }

    const Matrix4x4 pixels =
        Matrix4x4::Ortho(0, static_cast<float>(width), 0, static_cast<float>(height), -1, 1);
    ScreenDraw draw{screenQuads_, font_, width, height};
    screenQuads_.Begin();
    ui_.Draw(draw);
    screenQuads_.Draw(pixels, font_, false);
    for (const ScreenPass& pass : screenPasses_) {
        screenQuads_.Begin();
        pass(draw);
        screenQuads_.Draw(pixels, font_, false);
    }
    particles_.DrawScreen(pixels);
}

void Renderer::DrawLabels(const Matrix4x4& worldToProjection, int height) {
    const ScreenSize screen(worldToProjection, height);
    worldQuads_.Begin();
    TextLabel3D::ForEach([&](TextLabel3D& label) {
        if (!label.alive() || !label.isActiveAndEnabled()) return;
        if (label.text.empty() || label.color.a <= 0) return;
        const Matrix4x4& placement = label.transform()->localToWorldMatrix();
        float size = label.fontSize;
        // Far too small to read (a car of a very large board): left out before any layout.
        if (screen.Pixels(placement.GetPosition(), size) < ScreenSize::kSmallestText) return;
        if (label.maxWidth > 0 && font_.capHeight() > 0) {
            const float width = font_.Measure(label.text) / font_.capHeight() * size;
            if (width > label.maxWidth) size *= label.maxWidth / width;
        }
        worldQuads_.AddText(font_, label.text, placement, label.offset, size, label.color,
                            TextOrigin::Center);
        ++labels_;
    });
    // Labels float over their cars: tested against depth so a car in front still hides them.
    worldQuads_.Draw(worldToProjection, font_, true);
}

void Renderer::DrawDebugTexts(int width, int height) {
    Camera* camera = Camera::main();
    screenQuads_.Begin();
    for (const DebugText& text : DebugLines::texts()) {
        const Vector3 p = camera->WorldToScreenPoint(text.position);
        if (p.z <= 0) continue;
        const float size = text.fontSize > 0 ? static_cast<float>(text.fontSize) : 12.0f;
        screenQuads_.AddText(font_, text.text, {p.x, p.y}, size * 0.7f, text.color,
                             TextOrigin::Center);
    }
    screenQuads_.Draw(
        Matrix4x4::Ortho(0, static_cast<float>(width), 0, static_cast<float>(height), -1, 1), font_,
        false);
}

}  // namespace Platform
