// The keyboard keys of GLFW as the platform's KeyCode; KeyCode::None for keys the game has no
// name for.
//
//   KeyCode key = KeyCodeFromGlfw(GLFW_KEY_F1);   // KeyCode::F1
#pragma once

#include "platform/input/key_code.h"

namespace Platform {

KeyCode KeyCodeFromGlfw(int glfwKey);

}  // namespace Platform
