// RenderSettings: the program-wide values.
#include "platform/graphics/render_settings.h"

#include "platform/app/program_state.h"

namespace Platform {
namespace {

// Keeps the frame-wide look in one function-local static that the getters read and the setters
// overwrite. The member initialisers are the defaults, so assigning a fresh Values is all that
// Reset needs.
struct Values {
    Color background{0.53f, 0.75f, 0.92f, 1};
    Color ambient{0.42f, 0.42f, 0.46f, 1};
    int antiAliasing = 4;
};

Values& values() {
    static Values v;
    return v;
}

}  // namespace

Color RenderSettings::backgroundColor() {
    return values().background;
}
void RenderSettings::SetBackgroundColor(Color color) {
    values().background = color;
}

Color RenderSettings::ambientLight() {
    return values().ambient;
}
void RenderSettings::SetAmbientLight(Color color) {
    values().ambient = color;
}

int RenderSettings::antiAliasing() {
    return values().antiAliasing;
}
void RenderSettings::SetAntiAliasing(int samples) {
    // Tested from the highest step down, so the first one reached wins: 16 becomes 8, 6 becomes 4,
    // and 1 or a negative count becomes 0.
    values().antiAliasing = samples >= 8 ? 8 : samples >= 4 ? 4 : samples >= 2 ? 2 : 0;
}

void RenderSettings::Reset() {
    values() = Values{};
}

namespace {
const ProgramState::SignUp kRenderSettingsSignUp{ProgramState::Part::Engine,
                                                 &RenderSettings::Reset};
}  // namespace

}  // namespace Platform
