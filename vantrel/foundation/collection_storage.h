// The storage behind the collections. Both kinds can be walked while they change, and let go of an item only
// once they are whole again, since releasing it may call back.
#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <vector>

#include "vantrel/foundation/interfaces.h"

namespace vantrel {

// Objects are told apart by COM identity, strings by their text.
inline IUnknown* keyOf(const Ptr<IDispatch>& object) { return com::identity(object); }
inline const Bstr& keyOf(const Bstr& text) { return text; }

template <class T>
class ListStorage {
public:
    using Item = T;
    // Where a walk stands: the serial number of the last item it met.
    using Position = std::uint64_t;

    std::size_t size() const noexcept { return entries_.size(); }
    Item& at(std::size_t index) { return entries_[index].item; }

    void add(Item item) { entries_.push_back({++lastSerial_, std::move(item)}); }
    void clear() { std::exchange(entries_, {}); }

    void remove(const Item& item) {
        const auto& key = keyOf(item);
        const auto found =
            std::ranges::find_if(entries_, [&](const Entry& entry) { return keyOf(entry.item) == key; });
        if (found == entries_.end()) return;
        const Item removed = std::move(found->item);
        entries_.erase(found);
    }

    template <class Predicate>
    bool any(Predicate matches) const {
        return std::ranges::any_of(entries_, matches, &Entry::item);
    }

    const Item* next(Position& position) const {
        const auto found = std::ranges::upper_bound(entries_, position, {}, &Entry::serial);
        if (found == entries_.end()) return nullptr;
        position = found->serial;
        return &found->item;
    }

private:
    struct Entry {
        Position serial;
        Item item;
    };

    std::vector<Entry> entries_;
    Position lastSerial_ = 0;
};

template <class T>
class SetStorage {
    using Key = std::remove_cvref_t<decltype(keyOf(std::declval<T>()))>;
    using Map = std::map<Key, T>;

public:
    using Item = T;
    // Where a walk stands: the key of the last item it met.
    using Position = std::optional<Key>;

    std::size_t size() const noexcept { return items_.size(); }
    bool contains(const Item& item) const { return items_.contains(keyOf(item)); }

    // Goes on from the last index asked for, so reading the whole set by index is linear.
    const Item& at(std::size_t index) {
        if (!bookmark_) bookmark_ = {0, items_.begin()};
        std::advance(bookmark_->place, static_cast<std::ptrdiff_t>(index - bookmark_->index));
        bookmark_->index = index;
        return bookmark_->place->second;
    }

    void add(const Item& item) { changing().try_emplace(keyOf(item), item); }
    void remove(const Item& item) { changing().extract(keyOf(item)); }
    void clear() { std::exchange(changing(), {}); }

    const Item* next(Position& position) const {
        const auto found = position ? items_.upper_bound(*position) : items_.begin();
        if (found == items_.end()) return nullptr;
        position = found->first;
        return &found->second;
    }

private:
    struct Bookmark {
        std::size_t index;
        typename Map::const_iterator place;
    };

    Map& changing() noexcept {
        bookmark_.reset();
        return items_;
    }

    Map items_;
    std::optional<Bookmark> bookmark_;
};

}  // namespace vantrel
