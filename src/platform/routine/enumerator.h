// Enumerator: a resumable routine written as a C++20 coroutine.
//
//   Enumerator Blink(Ref<GameObject> go) {
//       for (int i = 0; i < 3; ++i) {
//           go->SetActive(!go->activeSelf());
//           co_yield nullptr;          // pause; the driver decides how long (a frame, usually)
//       }
//       co_yield FadeOut(go);          // hand over to a nested routine
//       co_yield 0.5f;                 // a number is handed out as is (not a wait by itself)
//   }
//
// The routine does not start until the first MoveNext(), which runs it to its first pause
// point. Current() is what it handed out last. Drivers (the scripts' scheduler, the framework's
// Routine) decide what a pause means; this type only resumes and reports.
//
// Coroutine lambdas must not capture: the frame outlives the lambda object. Pass what the routine
// needs as parameters (they are copied into the frame).
#pragma once

#include <coroutine>
#include <cstddef>
#include <exception>
#include <utility>

namespace Platform {

class Enumerator;

// What a routine handed out at its last pause point.
struct Yielded {
    enum class Kind { None, Number, Nested };
    Kind kind = Kind::None;
    float number = 0;
    // Owned by the routine that yielded it; lives until that routine is resumed or destroyed.
    Enumerator* nested = nullptr;

    bool isNone() const { return kind == Kind::None; }
    bool isNumber() const { return kind == Kind::Number; }
    bool isNested() const { return kind == Kind::Nested; }
};

struct EnumeratorPromise;

class Enumerator {
public:
    using promise_type = EnumeratorPromise;
    using Handle = std::coroutine_handle<EnumeratorPromise>;

    // An empty routine: already done.
    Enumerator() = default;
    Enumerator(Enumerator&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Enumerator& operator=(Enumerator&& other) noexcept {
        if (this != &other) {
            Release();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Enumerator(const Enumerator&) = delete;
    Enumerator& operator=(const Enumerator&) = delete;
    ~Enumerator() { Release(); }

    // Runs the routine to its next pause point: true if it paused, false if it has ended (or was
    // empty). An exception thrown inside the routine ends it and comes out of this call.
    inline bool MoveNext();
    inline const Yielded& Current() const;
    bool done() const { return !handle_ || handle_.done(); }

private:
    friend struct EnumeratorPromise;
    explicit Enumerator(Handle handle) : handle_(handle) {}
    void Release() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }

    Handle handle_;
};

struct EnumeratorPromise {
    Yielded current;
    // The routine last yielded as nested, kept alive here so Current().nested stays valid.
    Enumerator nested;
    std::exception_ptr error;

    Enumerator get_return_object() { return Enumerator(Enumerator::Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }

    std::suspend_always yield_value(std::nullptr_t) noexcept {
        current = {};
        return {};
    }
    std::suspend_always yield_value(float number) noexcept {
        current = {Yielded::Kind::Number, number, nullptr};
        return {};
    }
    // Exact overloads so `co_yield 0;` is a number, not a null pointer.
    std::suspend_always yield_value(int number) noexcept {
        return yield_value(static_cast<float>(number));
    }
    std::suspend_always yield_value(double number) noexcept {
        return yield_value(static_cast<float>(number));
    }
    std::suspend_always yield_value(Enumerator&& routine) noexcept {
        nested = std::move(routine);
        current = {Yielded::Kind::Nested, 0, &nested};
        return {};
    }

    void return_void() noexcept { current = {}; }
    void unhandled_exception() noexcept { error = std::current_exception(); }
};

inline bool Enumerator::MoveNext() {
    if (done()) return false;
    EnumeratorPromise& promise = handle_.promise();
    // The previous nested routine is finished with once its parent moves on.
    promise.nested = Enumerator();
    promise.current = {};
    handle_.resume();
    if (!handle_.done()) return true;
    if (promise.error) std::rethrow_exception(std::exchange(promise.error, nullptr));
    return false;
}

inline const Yielded& Enumerator::Current() const {
    static const Yielded none;
    return handle_ ? handle_.promise().current : none;
}

}  // namespace Platform
