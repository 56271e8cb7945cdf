// IMGUIScaler's GUI pass: the scale, the transform and the reference-sized area.
#include "korvan/core/imgui_scaler.h"

#include <cstdint>

#include "platform/immediate_gui/gui.h"
#include "platform/immediate_gui/gui_pass.h"
#include "platform/input/screen.h"
#include "platform/log/log.h"
#include "platform/math/matrix4x4.h"
#include "platform/object/game_object.h"
#include "platform/object/ref.h"

namespace Korvan::Core {

using Platform::Gui;

IMGUIScaler* IMGUIScaler::Create(const std::string& name, int referenceResolutionX,
                                 int referenceResolutionY, OnGUICallback onGUICallback) {
    Platform::GameObject* go = Platform::GameObject::Create("OnGUIHelper - " + name);
    auto* scaler = go->AddScript<IMGUIScaler>();
    if (!scaler) return nullptr;
    scaler->referenceResolutionX = referenceResolutionX;
    scaler->referenceResolutionY = referenceResolutionY;
    scaler->callback = std::move(onGUICallback);
    return scaler;
}

void IMGUIScaler::OnEnable() {
    guiToken_ = Platform::GuiPass::Add(*this, [this] { OnGUI(); });
}

void IMGUIScaler::OnDisable() {
    Platform::GuiPass::Remove(guiToken_);
    guiToken_ = 0;
}

void IMGUIScaler::OnGUI() {
    const std::int64_t W = Platform::Screen::width();
    const std::int64_t H = Platform::Screen::height();
    const std::int64_t w = referenceResolutionX;
    const std::int64_t h = referenceResolutionY;
    if (w <= 0 || h <= 0) {
        if (!warnedBadReference_) {
            Platform::Log::Error("IMGUIScaler '{0}': reference resolution {1} x {2} is not usable",
                                 name(), w, h);
        }
        warnedBadReference_ = true;
        return;
    }
    // A minimised window has no room to draw in.
    if (W <= 0 || H <= 0) return;

    // W / H > w / h, without the rounding of two divisions.
    const bool wider = W * h > w * H;
    scale_ = wider ? static_cast<float>(H) / static_cast<float>(h)
                   : static_cast<float>(W) / static_cast<float>(w);
    Gui::SetMatrix(Gui::matrix() * Platform::Matrix4x4::Scale({scale_, scale_, 1}));

    float areaWidth = wider ? static_cast<float>(W) * static_cast<float>(h) / static_cast<float>(H)
                            : static_cast<float>(w);
    float areaHeight = wider
                           ? static_cast<float>(h)
                           : static_cast<float>(H) * static_cast<float>(w) / static_cast<float>(W);
    Gui::BeginArea({0, 0, areaWidth, areaHeight});
    Platform::Ref<IMGUIScaler> self(this);
    bool close = callback ? callback(referenceResolutionX, referenceResolutionY) : false;
    // The callback may have closed its areas already; only the scaler's own one is ours.
    if (Gui::areaDepth() > 0) Gui::EndArea();
    // It may also have destroyed the helper itself.
    if (close && self && self->alive()) Platform::Object::Destroy(gameObject());
}

}  // namespace Korvan::Core
