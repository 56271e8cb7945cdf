// Program-start hooks: code to run once per boot, before the first scene loads and after the
// first scene's objects are awake. Each hook carries an order number so the sequence does not
// depend on which module registered first; equal orders run in registration order.
//
//   StartupHooks::BeforeFirstSceneLoad(-1000, [] { RegisterComponents(); });
//   StartupHooks::AfterFirstSceneLoad(0, [] { CreateInputManager(); });
//   engine.Boot("Preload");   // runs the first list, builds the scene, runs the second
#pragma once

#include <functional>

namespace Platform {

class StartupHooks {
public:
    static void BeforeFirstSceneLoad(int order, std::function<void()> hook);
    static void AfterFirstSceneLoad(int order, std::function<void()> hook);

    // Called by Engine::Boot.
    static void RunBeforeFirstSceneLoad();
    static void RunAfterFirstSceneLoad();

    // Forgets every registration (tests).
    static void Reset();
};

}  // namespace Platform
