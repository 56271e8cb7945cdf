// Input: this frame's raw touches, mouse and keys. The backend writes a whole InputFrame at the
// start of each frame (step 1); everything after reads the same values for the rest of it.
//
//   if (Input::GetMouseButtonDown(0)) Press(Input::mousePosition());
//   for (const Touch& touch : Input::touches()) Track(touch);
//   if (Input::GetKeyDown(KeyCode::C)) CompleteLevel();
#pragma once

#include <array>
#include <bitset>
#include <vector>

#include "platform/input/key_code.h"
#include "platform/input/touch.h"
#include "platform/math/vector2.h"
#include "platform/math/vector3.h"

namespace Platform {

// What a backend reports for one frame. Buttons: 0 primary, 1 secondary, 2 middle.
struct InputFrame {
    static constexpr int kMouseButtons = 3;

    std::vector<Touch> touches;
    // Pixels, origin bottom-left.
    Vector2 mousePosition;
    std::array<bool, kMouseButtons> mouseHeld{};
    std::array<bool, kMouseButtons> mouseDown{};
    std::array<bool, kMouseButtons> mouseUp{};
    std::bitset<kKeyCodeCount> keysHeld;
    std::bitset<kKeyCodeCount> keysDown;
    std::bitset<kKeyCodeCount> keysUp;

    // Adds the presses and releases that follow from the held states of the previous frame
    // (for backends that only know what is held).
    void DeriveEdges(const InputFrame& previous);
};

class Input {
public:
    static int touchCount();
    // An index out of range logs an error and gives an ended touch at the origin.
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();

    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    // Pixels, origin bottom-left; z is 0.
    static Vector3 mousePosition();

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);

    // --- for backends ---
    static void SetFrame(InputFrame frame);
    static const InputFrame& frame();
    static void Reset();
};

}  // namespace Platform
