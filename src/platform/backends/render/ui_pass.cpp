// Images and texts of the canvases, as screen quads.
#include "platform/backends/render/ui_pass.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

#include "platform/backends/render/gl.h"
#include "platform/camera/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/text.h"

namespace Platform {
namespace {

Vector3 Lerp(Vector3 a, Vector3 b, float t) {
    return a + (b - a) * t;
}

// Corners 0 lower left, 1 lower right, 2 upper right, 3 upper left, cut to the fill.
void CutToFill(const Image& image, Vector3 c[4]) {
    const float f = image.fillAmount();
    const bool fromStart = image.fillOrigin == 0;
    if (image.fillMethod == Image::FillMethod::Horizontal) {
        if (fromStart) {
            c[1] = Lerp(c[0], c[1], f);
            c[2] = Lerp(c[3], c[2], f);
        } else {
            c[0] = Lerp(c[1], c[0], f);
            c[3] = Lerp(c[2], c[3], f);
        }
    } else if (fromStart) {
        c[3] = Lerp(c[0], c[3], f);
        c[2] = Lerp(c[1], c[2], f);
    } else {
        c[0] = Lerp(c[3], c[0], f);
        c[1] = Lerp(c[2], c[1], f);
    }
}

int Column(TextAnchor a) {
    switch (a) {
        case TextAnchor::UpperLeft:
        case TextAnchor::MiddleLeft:
        case TextAnchor::LowerLeft:
            return 0;
        case TextAnchor::UpperCenter:
        case TextAnchor::MiddleCenter:
        case TextAnchor::LowerCenter:
            return 1;
        default:
            return 2;
    }
}

int Row(TextAnchor a) {
    switch (a) {
        case TextAnchor::UpperLeft:
        case TextAnchor::UpperCenter:
        case TextAnchor::UpperRight:
            return 0;
        case TextAnchor::MiddleLeft:
        case TextAnchor::MiddleCenter:
        case TextAnchor::MiddleRight:
            return 1;
        default:
            return 2;
    }
}

}  // namespace

void UiPass::Draw(ScreenDraw& draw) {
    drawn_ = 0;
    Canvas::ForceUpdateCanvases();
    UIDrawOrder::Collect(items_);
    Clip clip;
    for (const UIDrawItem& item : items_) {
        const Graphic* graphic = item.graphic;
        RectTransform* rect = graphic->rectTransform();
        if (rect == nullptr || graphic->drawColor().a <= 0) continue;
        if (!clip.Switch(draw, item.mask, item.sortingCanvas->eventCamera())) continue;
        const std::array<Vector3, 4> world = rect->GetWorldCorners();
        // GetWorldCorners goes lower left, upper left, upper right, lower right.
        Vector3 corners[4] = {world[0], world[3], world[2], world[1]};
        if (const Camera* camera = item.sortingCanvas->eventCamera()) {
            bool behind = false;
            for (Vector3& c : corners) {
                c = camera->WorldToScreenPoint(c);
                behind = behind || c.z <= 0;
                c.z = 0;
            }
            if (behind) continue;
        } else {
            for (Vector3& c : corners) c.z = 0;
        }
        if (const auto* image = dynamic_cast<const Image*>(graphic)) {
            DrawImage(draw, *image, corners);
        } else if (const auto* text = dynamic_cast<const Text*>(graphic)) {
            DrawText(draw, *text, corners);
        } else {
            continue;
        }
        ++drawn_;
    }
    clip.Switch(draw, nullptr, nullptr);
}

bool UiPass::Clip::Switch(ScreenDraw& draw, const RectMask* mask, const Camera* camera) {
    if (mask == mask_ && camera == camera_) return visible_;
    // What was gathered under the old clip is drawn under it.
    draw.batch.Draw(Matrix4x4::Ortho(0, static_cast<float>(draw.width), 0,
                                     static_cast<float>(draw.height), -1, 1),
                    draw.font, false);
    draw.batch.Begin();
    mask_ = mask;
    camera_ = camera;
    if (mask == nullptr) {
        glDisable(GL_SCISSOR_TEST);
        visible_ = true;
        return true;
    }
    const std::optional<Rect> area = mask->VisibleScreenRect(camera);
    visible_ = area.has_value();
    if (visible_) {
        // Whole pixels that cover the area.
        const int x0 = static_cast<int>(std::floor(area->xMin()));
        const int y0 = static_cast<int>(std::floor(area->yMin()));
        const int x1 = static_cast<int>(std::ceil(area->xMax()));
        const int y1 = static_cast<int>(std::ceil(area->yMax()));
        glEnable(GL_SCISSOR_TEST);
        glScissor(x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0));
    }
    return visible_;
}

void UiPass::DrawImage(ScreenDraw& draw, const Image& image, const Vector3 corners[4]) {
    Vector3 c[4] = {corners[0], corners[1], corners[2], corners[3]};
    if (image.type == Image::Type::Filled) {
        if (image.fillAmount() <= 0) return;
        CutToFill(image, c);
    }
    draw.batch.AddShape(c, SpriteShapes::Find(image.sprite), image.drawColor());
}

void UiPass::DrawText(ScreenDraw& draw, const Text& text, const Vector3 corners[4]) {
    const FontAtlas& font = draw.font;
    if (text.text.empty() || !font.loaded() || font.pixelHeight() <= 0) return;
    const Vector3 xEdge = corners[1] - corners[0];
    const Vector3 yEdge = corners[3] - corners[0];
    const float width = xEdge.magnitude(), height = yEdge.magnitude();
    if (width <= 0 || height <= 0) return;
    // Pixels per canvas unit, from the rectangle as drawn.
    const float localWidth = text.rectTransform()->rect().width;
    const float pixelsPerUnit = localWidth > 0 ? width / localWidth : 1.0f;
    const float em = text.fontSize * pixelsPerUnit;
    const float scale = em / font.pixelHeight();
    const float capHeight = font.capHeight() * scale;
    const float lineHeight = font.lineHeight() * scale;

    // The rectangle's own pixel frame: x along its bottom edge, y up its left edge.
    Matrix4x4 placement = Matrix4x4::identity();
    placement.SetColumn(0, {xEdge.x / width, xEdge.y / width, 0, 0});
    placement.SetColumn(1, {yEdge.x / height, yEdge.y / height, 0, 0});
    placement.SetColumn(3, {corners[0].x, corners[0].y, 0, 1});

    std::vector<std::string_view> lines;
    std::string_view rest = text.text;
    for (std::size_t cut; (cut = rest.find('\n')) != std::string_view::npos;) {
        lines.push_back(rest.substr(0, cut));
        rest = rest.substr(cut + 1);
    }
    lines.push_back(rest);

    // The block of lines: capitals of the first line to the baseline of the last.
    const float block = capHeight + lineHeight * static_cast<float>(lines.size() - 1);
    const float pad = capHeight * 0.25f;
    float firstBaseline = 0;
    switch (Row(text.alignment)) {
        case 0:
            firstBaseline = height - pad - capHeight;
            break;
        case 1:
            firstBaseline = (height + block) * 0.5f - capHeight;
            break;
        default:
            firstBaseline = pad + block - capHeight;
            break;
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const float lineWidth = font.Measure(lines[i]) * scale;
        float x = 0;
        switch (Column(text.alignment)) {
            case 0:
                x = 0;
                break;
            case 1:
                x = (width - lineWidth) * 0.5f;
                break;
            default:
                x = width - lineWidth;
                break;
        }
        const float baseline = firstBaseline - lineHeight * static_cast<float>(i);
        draw.batch.AddText(font, lines[i], placement, {x, baseline}, capHeight, text.drawColor(),
                           TextOrigin::BaselineLeft);
    }
}

}  // namespace Platform
