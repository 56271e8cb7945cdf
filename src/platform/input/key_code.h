// Keyboard keys, named as the engine we stand in for names them (KeyCode::L, KeyCode::Alpha1).
//
//   if (Input::GetKeyDown(KeyCode::L)) BindNewObjects();
//   std::optional<KeyCode> key = KeyCodeFromName("F1");   // script files and shortcuts by name
#pragma once

#include <optional>
#include <string_view>

namespace Platform {

// clang-format off
enum class KeyCode {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    Space, Return, Escape, Backspace, Tab, Delete,
    UpArrow, DownArrow, LeftArrow, RightArrow,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
};
// clang-format on

// Number of KeyCode values, for tables indexed by key.
inline constexpr int kKeyCodeCount = static_cast<int>(KeyCode::F12) + 1;

// "L", "Alpha1", "Escape", "F5"; "None" for KeyCode::None.
std::string_view KeyCodeName(KeyCode key);
// The inverse of KeyCodeName; a single letter or digit is accepted in either case ("c", "7").
std::optional<KeyCode> KeyCodeFromName(std::string_view name);

}  // namespace Platform
