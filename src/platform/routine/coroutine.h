// Coroutine: the handle of a routine started on a script, for stopping it.
//
//   Coroutine blink = StartCoroutine(Blink());
//   StopCoroutine(blink);
#pragma once

namespace Platform {

struct Coroutine {
    // 0 is no routine: StartCoroutine refused, or default-constructed.
    int id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const Coroutine&) const = default;
};

}  // namespace Platform
