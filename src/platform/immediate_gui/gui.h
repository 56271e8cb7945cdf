// The immediate GUI state that OnGUI code works in: the GUI transform and the stack of layout
// areas. GUI units are pixels from the screen's top-left corner, y down, before the transform;
// the transform maps them to screen pixels (a scaler makes a 450 x 720 layout fill any screen).
//
//   Gui::SetMatrix(Gui::matrix() * Matrix4x4::Scale({2, 2, 1}));
//   Gui::BeginArea({0, 0, 450, 720});   // 900 x 1440 screen pixels
//   ...draw...
//   Gui::EndArea();
//
// The GUI pass (gui_pass.h) resets both before each OnGUI call. The desktop overlay listens
// through a GuiBackend and turns areas into Dear ImGui windows; without one only the state
// changes.
#pragma once

#include "platform/math/matrix4x4.h"
#include "platform/math/rect.h"

namespace Platform {

struct GuiArea {
    // In GUI units, from the GUI origin (a nested area's rect is given relative to its parent's).
    Rect rect;
    // In screen pixels from the top-left corner: `rect` through the transform current at
    // BeginArea.
    Rect screenRect;
    // The transform current at BeginArea; its x scale is the one to draw text with.
    Matrix4x4 matrix;
};

// What draws the GUI: told of each area as it opens and closes.
class GuiBackend {
public:
    virtual ~GuiBackend() = default;
    virtual void BeginArea(const GuiArea& area) = 0;
    virtual void EndArea() = 0;
};

class Gui {
public:
    // Identity unless an OnGUI call set one.
    static const Matrix4x4& matrix();
    static void SetMatrix(const Matrix4x4& matrix);

    // Areas nest; each EndArea closes the innermost. An EndArea without an open area is an
    // error (logged) and does nothing.
    static void BeginArea(const Rect& rect);
    static void EndArea();
    static int areaDepth();
    // The innermost open area; with none, the whole screen in GUI units (through the inverse
    // of the transform).
    static GuiArea area();

    // Null for none. The backend is not owned and must outlive its registration.
    static void SetBackend(GuiBackend* backend);
    static GuiBackend* backend();

    // Identity transform, no open areas; what is still open is closed (the backend hears it).
    // The GUI pass calls it around every OnGUI call.
    static void ResetState();
};

}  // namespace Platform
