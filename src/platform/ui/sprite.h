// Sprite: a picture an Image shows, named as the renderer's atlas knows it. Headless runs keep
// only the name; the empty name is no sprite (the image draws as a plain rectangle).
//
//   image->sprite = "bar_fill";   // a name of the atlas; Sprite() draws a plain rectangle
#pragma once

#include <string>

namespace Platform {

struct Sprite {
    std::string name;

    Sprite() = default;
    Sprite(std::string name_) : name(std::move(name_)) {}
    Sprite(const char* name_) : name(name_) {}

    bool empty() const { return name.empty(); }
    bool operator==(const Sprite&) const = default;
};

}  // namespace Platform
