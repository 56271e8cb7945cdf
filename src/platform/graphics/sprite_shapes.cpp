// The table of sprite looks.
#include "platform/graphics/sprite_shapes.h"

#include <algorithm>
#include <unordered_map>

#include "platform/app/program_state.h"

namespace Platform {
namespace {

// Maps sprite names to looks in one table that starts with the built-in entries. Define writes to
// it and Find reads it; Reset replaces it whole, so other names must be defined again afterwards.
std::unordered_map<std::string, SpriteLook> BuiltIn() {
    return {{"rounded", {SpriteShape::Rounded, 0.25f}}, {"circle", {SpriteShape::Circle, 0.5f}}};
}

std::unordered_map<std::string, SpriteLook>& Looks() {
    static std::unordered_map<std::string, SpriteLook> looks = BuiltIn();
    return looks;
}

}  // namespace

void SpriteShapes::Define(const std::string& name, SpriteLook look) {
    // Limited on the way in, so Find can return stored looks unchecked: 0.8 is kept as 0.5 and -1
    // as 0.
    look.cornerRadius = std::clamp(look.cornerRadius, 0.0f, 0.5f);
    // Defining a name again replaces its look, even a built-in one.
    Looks()[name] = look;
}

SpriteLook SpriteShapes::Find(const Sprite& sprite) {
    if (sprite.empty()) return {};
    auto found = Looks().find(sprite.name);
    return found == Looks().end() ? SpriteLook{} : found->second;
}

void SpriteShapes::Reset() {
    Looks() = BuiltIn();
}

namespace {
const ProgramState::SignUp kSpriteShapesSignUp{ProgramState::Part::Engine, &SpriteShapes::Reset};
}  // namespace

}  // namespace Platform
