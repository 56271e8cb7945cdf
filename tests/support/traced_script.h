// A script that writes the callbacks it receives into a shared trace, for order tests.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/object/script.h"

namespace TestSupport {

// Records callbacks as text in the order they arrive, so a test can compare a whole sequence with
// one string. Several Traced scripts can share a Trace by pointer; each adds "label.callback" when
// that callback's bit is in its mask. Hooks records nothing itself and runs the test's own
// functions from inside the callbacks. Both report an execution order, Traced from its template
// argument and Hooks from its constructor.
struct Trace {
    std::vector<std::string> lines;

    void Add(std::string line) { lines.push_back(std::move(line)); }
    // "A.Awake B.Awake"
    std::string Joined() const {
        std::string out;
        for (const std::string& line : lines) out += (out.empty() ? "" : " ") + line;
        return out;
    }
    void Clear() { lines.clear(); }
};

// Which callbacks a Traced script records.
enum Callbacks : unsigned {
    kAwake = 1u << 0,
    kOnEnable = 1u << 1,
    kOnDisable = 1u << 2,
    kFixedUpdate = 1u << 3,
    kUpdate = 1u << 4,
    kLateUpdate = 1u << 5,
    kOnDestroy = 1u << 6,
    kApplication = 1u << 7,
    kStart = 1u << 8,
    // The groups are unions of bits: kLifetime is 1 + 2 + 4 + 64 = 71. Neither it nor kFrame
    // includes kApplication, which takes kAll or an explicit or.
    kLifetime = kAwake | kOnEnable | kOnDisable | kOnDestroy,
    kFrame = kStart | kFixedUpdate | kUpdate | kLateUpdate,
    kAll = ~0u,
};

// Each Order value makes a distinct script type, so Traced<0> and Traced<5> are unrelated classes.
template <int Order = 0>
class Traced : public Platform::Script {
public:
    Traced(Trace* trace, std::string label, unsigned record = kAll)
        : trace_(trace), label_(std::move(label)), record_(record) {}

    int ExecutionOrder() const override { return Order; }

protected:
    void Awake() override { Note(kAwake, "Awake"); }
    void OnEnable() override { Note(kOnEnable, "OnEnable"); }
    void OnDisable() override { Note(kOnDisable, "OnDisable"); }
    void Start() override { Note(kStart, "Start"); }
    void FixedUpdate() override { Note(kFixedUpdate, "FixedUpdate"); }
    void Update() override { Note(kUpdate, "Update"); }
    void LateUpdate() override { Note(kLateUpdate, "LateUpdate"); }
    void OnDestroy() override { Note(kOnDestroy, "OnDestroy"); }
    void OnApplicationFocus(bool focus) override {
        Note(kApplication, focus ? "Focus(1)" : "Focus(0)");
    }
    void OnApplicationPause(bool paused) override {
        Note(kApplication, paused ? "Pause(1)" : "Pause(0)");
    }
    void OnApplicationQuit() override { Note(kApplication, "Quit"); }

private:
    void Note(unsigned which, const char* what) {
        // With record_ kLifetime (71), Awake gives 71 & 1 = 1 and adds "A.Awake" for label A,
        // while Update gives 71 & 16 = 0 and adds nothing.
        if (record_ & which) trace_->Add(label_ + "." + what);
    }

    // Not owned, and used without a null check, so the trace must outlive every recorded callback.
    Trace* trace_;
    std::string label_;
    unsigned record_;
};

// A script that runs the given functions in its callbacks (any may be left empty).
class Hooks : public Platform::Script {
public:
    using Hook = std::function<void(Hooks&)>;
    explicit Hooks(Hook update, Hook lateUpdate = {}, Hook awake = {}, Hook onDestroy = {},
                   int order = 0)
        : update_(std::move(update)),
          lateUpdate_(std::move(lateUpdate)),
          awake_(std::move(awake)),
          onDestroy_(std::move(onDestroy)),
          order_(order) {}

    int ExecutionOrder() const override { return order_; }

protected:
    void Awake() override { Run(awake_); }
    void Update() override { Run(update_); }
    void LateUpdate() override { Run(lateUpdate_); }
    void OnDestroy() override { Run(onDestroy_); }

private:
    void Run(const Hook& hook) {
        // Calling an empty std::function would throw, so unset hooks are skipped. The hook
        // receives the script itself.
        if (hook) hook(*this);
    }

    Hook update_, lateUpdate_, awake_, onDestroy_;
    int order_;
};

}  // namespace TestSupport
