// Development keys: in --dev runs every key that goes down reaches the cheat registry
// (CheatManager::OnKeyDown: L binds new scene objects, C completes the level, F fails it)
// early in the frame, before the level's systems run. Tool actions (the overlay's buttons)
// wait for the same point of the next frame, so a cheat runs at one place in the frame
// whether a key or a tool fired it.
#pragma once

#include <functional>

namespace App {

// Creates the persistent "[Dev] Development Keys" object in development mode; F1 calls onF1.
void InstallDevelopmentKeys(std::function<void()> onF1);

// Runs `action` at the development-keys step of the next frame.
void QueueDevelopmentAction(std::function<void()> action);

}  // namespace App
