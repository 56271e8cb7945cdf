// Haptics: short vibrations of the device. The browser backend sends them to navigator.vibrate
// (phones with a motor feel them; other browsers ignore the call); on the desktop and headless
// nothing is felt. Game code asks; whether the player wants it is the game's to decide.
//
//   Haptics::Vibrate(30);                       // a tap of 30 ms
//   Haptics::Vibrate({40, 60, 40, 60, 90});     // on, off, on... in milliseconds
#pragma once

#include <functional>
#include <initializer_list>
#include <span>

namespace Platform {

class Haptics {
public:
    using Device = std::function<void(std::span<const int> pattern)>;

    static void Vibrate(int milliseconds);
    static void Vibrate(std::initializer_list<int> pattern);
    // Where vibrations go (the browser's motor); none: they are counted and dropped.
    static void SetDevice(Device device);
    // Vibrations asked for since the start, felt or not.
    static int requestCount();
    // No device, no requests (ProgramState::ResetEngine).
    static void Reset();
};

}  // namespace Platform
