// CellChangedEvent: what a grid reports when an entity is stored in one of its cells, and the
// list of callbacks that hears it.
//
//   auto token = grid.onCellChangedEvent.Subscribe([](const CellChangedEvent& e) {
//       if (!e.newEntity.IsNull()) Highlight(e.newEntity);
//   });
//   grid.onCellChangedEvent.Unsubscribe(token);
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "korvan/ecs/entity.h"
#include "platform/math/vector2_int.h"

namespace Korvan::Grid {

struct CellChangedEvent {
    Ecs::Entity gridEntity = Ecs::Entity::Null;
    Platform::Vector2Int gridPos;
    // Always the null entity: a grid does not look at what the cell held.
    Ecs::Entity oldEntity = Ecs::Entity::Null;
    Ecs::Entity newEntity = Ecs::Entity::Null;
};

// The callbacks of one GridComp. The grid record is a value that the world copies when the
// grid's entity changes archetype, so the list is a value too: a copy keeps the subscriptions of
// the moment it was made, and later ones on either copy stay with that copy. The list itself is
// never changed in place, so a call in progress runs over the callbacks present when it began
// while its callbacks subscribe or unsubscribe.
class CellChangedCallbacks {
public:
    using Callback = std::function<void(const CellChangedEvent&)>;
    // Identifies one subscription; 0 is never handed out.
    using Token = std::uint64_t;

    Token Subscribe(Callback callback) {
        auto next = std::make_shared<std::vector<Entry>>();
        if (entries_) *next = *entries_;
        Token token = ++lastToken_;
        next->push_back(Entry{token, std::move(callback)});
        entries_ = std::move(next);
        return token;
    }

    // Unknown or already removed tokens are ignored.
    void Unsubscribe(Token token) {
        if (!entries_) return;
        auto next = std::make_shared<std::vector<Entry>>();
        for (const Entry& entry : *entries_)
            if (entry.token != token) next->push_back(entry);
        if (next->size() == entries_->size()) return;
        if (next->empty())
            entries_.reset();
        else
            entries_ = std::move(next);
    }

    void Invoke(const CellChangedEvent& e) const {
        // Held here, so callbacks that change the list do not pull it away under this call.
        std::shared_ptr<const std::vector<Entry>> current = entries_;
        if (!current) return;
        for (const Entry& entry : *current) entry.callback(e);
    }

    bool HasSubscribers() const { return entries_ != nullptr; }
    int Count() const { return entries_ ? static_cast<int>(entries_->size()) : 0; }

private:
    struct Entry {
        Token token = 0;
        Callback callback;
    };

    // Null when nobody listens.
    std::shared_ptr<const std::vector<Entry>> entries_;
    static inline Token lastToken_ = 0;
};

}  // namespace Korvan::Grid
