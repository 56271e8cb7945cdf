// GUI transform and layout areas.
#include "platform/immediate_gui/gui.h"

#include <algorithm>
#include <vector>

#include "platform/input/screen.h"
#include "platform/log/log.h"

namespace Platform {
namespace {

struct State {
    Matrix4x4 matrix = Matrix4x4::identity();
    std::vector<GuiArea> areas;
    GuiBackend* backend = nullptr;
};

State& state() {
    static State s;
    return s;
}

Rect Through(const Matrix4x4& m, const Rect& r) {
    Vector3 a = m.MultiplyPoint3x4({r.xMin(), r.yMin(), 0});
    Vector3 b = m.MultiplyPoint3x4({r.xMax(), r.yMax(), 0});
    return Rect::MinMaxRect(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x),
                            std::max(a.y, b.y));
}

}  // namespace

const Matrix4x4& Gui::matrix() {
    return state().matrix;
}

void Gui::SetMatrix(const Matrix4x4& matrix) {
    state().matrix = matrix;
}

void Gui::BeginArea(const Rect& rect) {
    State& s = state();
    Rect absolute = rect;
    if (!s.areas.empty()) {
        absolute.x += s.areas.back().rect.x;
        absolute.y += s.areas.back().rect.y;
    }
    s.areas.push_back({absolute, Through(s.matrix, absolute), s.matrix});
    if (s.backend) s.backend->BeginArea(s.areas.back());
}

void Gui::EndArea() {
    State& s = state();
    if (s.areas.empty()) {
        Log::Error("Gui::EndArea without an open area");
        return;
    }
    s.areas.pop_back();
    if (s.backend) s.backend->EndArea();
}

int Gui::areaDepth() {
    return static_cast<int>(state().areas.size());
}

GuiArea Gui::area() {
    const State& s = state();
    if (!s.areas.empty()) return s.areas.back();
    Rect screen(0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    return {Through(s.matrix.inverse(), screen), screen, s.matrix};
}

void Gui::SetBackend(GuiBackend* backend) {
    state().backend = backend;
}

GuiBackend* Gui::backend() {
    return state().backend;
}

void Gui::ResetState() {
    State& s = state();
    while (!s.areas.empty()) EndArea();
    s.matrix = Matrix4x4::identity();
}

}  // namespace Platform
