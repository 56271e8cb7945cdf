// The keyboard keys of GLFW as the platform's KeyCode; KeyCode::None for keys the game has no
// name for.
#pragma once

#include "platform/input/key_code.h"

namespace Platform {

KeyCode KeyCodeFromGlfw(int glfwKey);

}  // namespace Platform
