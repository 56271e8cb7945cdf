// A list of callbacks invoked in subscription order. Subscribers may subscribe and unsubscribe,
// themselves or others, while it is being invoked.
//
//   Event<int> scored;
//   EventToken token = scored.Subscribe([](int points) { Show(points); });
//   scored.Invoke(10);                    // every subscriber, in subscription order
//   scored.Unsubscribe(token);
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Platform {

// Identifies one subscription; 0 is never handed out, so it can stand for "none".
using EventToken = std::uint64_t;

namespace Detail {
// Tokens are unique across all events, so a token passed to the wrong event removes nothing.
inline EventToken NextEventToken() {
    static EventToken next = 0;
    return ++next;
}
}  // namespace Detail

template <class... Args>
class Event {
public:
    Event() = default;
    // Subscriptions belong to one event; copying one would duplicate its listeners.
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    EventToken Subscribe(std::function<void(Args...)> callback) {
        EventToken token = Detail::NextEventToken();
        auto entry = std::make_unique<Entry>();
        entry->token = token;
        entry->callback = std::move(callback);
        entries_.push_back(std::move(entry));
        ++live_;
        return token;
    }

    // Unknown or already removed tokens are ignored.
    void Unsubscribe(EventToken token) {
        if (token == 0) return;
        for (auto& entry : entries_) {
            if (entry->token == token) {
                Remove(*entry);
                break;
            }
        }
        Compact();
    }

    // Calls every subscriber present when the call began and still subscribed when its turn
    // comes; those added meanwhile wait for the next call.
    void Invoke(Args... args) {
        std::size_t count = entries_.size();
        InvokeScope scope(*this);
        for (std::size_t i = 0; i < count; ++i) {
            // Entries are heap-held, so one stays put while its callback adds others.
            Entry* entry = entries_[i].get();
            if (entry->token != 0) entry->callback(args...);
        }
    }

    void Clear() {
        for (auto& entry : entries_) Remove(*entry);
        Compact();
    }

    // Live subscriptions.
    int Count() const { return static_cast<int>(live_); }

private:
    struct Entry {
        EventToken token = 0;
        std::function<void(Args...)> callback;
    };

    // Keeps the count right even when a callback throws.
    struct InvokeScope {
        explicit InvokeScope(Event& e) : event(e) { ++event.invoking_; }
        ~InvokeScope() {
            --event.invoking_;
            event.Compact();
        }
        InvokeScope(const InvokeScope&) = delete;
        InvokeScope& operator=(const InvokeScope&) = delete;
        Event& event;
    };

    void Remove(Entry& entry) {
        if (entry.token == 0) return;
        entry.token = 0;
        --live_;
        dirty_ = true;
    }

    // Removed entries are dropped only once no call is running over them (a callback that
    // unsubscribes itself is still executing).
    void Compact() {
        if (invoking_ > 0 || !dirty_) return;
        std::erase_if(entries_, [](const std::unique_ptr<Entry>& e) { return e->token == 0; });
        dirty_ = false;
    }

    std::vector<std::unique_ptr<Entry>> entries_;
    std::size_t live_ = 0;
    int invoking_ = 0;
    bool dirty_ = false;
};

}  // namespace Platform
