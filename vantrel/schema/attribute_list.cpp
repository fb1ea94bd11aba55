/*
 * Keeps a definition's attributes in a published list and a vector, which append, replace and
 * clear change together so that positions agree. AttributePlacer decides between appending and
 * replacing by looking up positions in its own index. While a placer is in use, others may append
 * to the list but not replace or clear, or the index would no longer fit.
 */
#include "vantrel/schema/attribute_list.h"

#include "vantrel/foundation/checksum.h"

namespace vantrel {

Ptr<attribute> AttributeList::find(std::wstring_view name) const {
    const auto found = std::ranges::find(
        items_, name, [](auto& item) -> auto& { return item->name(); });
    return found == items_.end() ? nullptr : *found;
}

std::uint32_t AttributeList::checksum(std::wstring_view definitionName) const {
    std::uint32_t sum = 0;
    for (const Ptr<attribute>& item : items_) {
        // XOR makes the sum independent of the order, and an empty list gives 0.
        sum ^= stringChecksum(concat(definitionName, L"/", item->name()));
    }
    return sum;
}

void AttributeList::append(const Ptr<attribute>& item) {
    published_->insert(item);
    items_.push_back(item);
}

void AttributeList::replace(std::size_t position, const Ptr<attribute>& item) {
    get(published_, &IObjectListConstruct::replaceAt, static_cast<LONG>(position), as<IDispatch>(item));
    items_[position] = item;
}

void AttributeList::clear() {
    published_->eraseAll();
    std::exchange(items_, {});
}

void AttributePlacer::putAttribute(const Ptr<attribute>& item) {
    // The inherited attributes were appended without passing here.
    while (keys_.size() < list_.items().size()) remember(keys_.size(), keysOf(list_.items()[keys_.size()]));

    Keys keys = keysOf(item);
    const std::optional<std::size_t> match = firstMatch(keys);
    if (match) {
        list_.replace(*match, item);
        // Must come before remember, which overwrites the old keys that are needed here to find
        // the index entries.
        forget(*match);
    } else {
        list_.append(item);
    }
    // Without a match, the keys go one past the last known position, which is where append has
    // just put the item.
    remember(match.value_or(keys_.size()), std::move(keys));
}

AttributePlacer::Keys AttributePlacer::keysOf(const Ptr<attribute>& item) {
    return {get(item, &IAttribute::get_bind).optionalString(), get(item, &IAttribute::get_baseName)};
}

std::optional<std::size_t> AttributePlacer::firstMatch(const Keys& keys) const {
    // A bind is compared with binds only, but an attribute without one can match the base name of
    // an attribute that has a bind.
    const Index& index = keys.bind ? byBind_ : byBaseName_;
    const Bstr& key = keys.bind ? *keys.bind : keys.baseName;
    // Pairs sort by key and then position, so this finds the lowest position: of {"x", 2} and
    // {"x", 5} it gives 2.
    const auto first = index.lower_bound({key, 0});
    return first != index.end() && first->first == key ? std::optional(first->second) : std::nullopt;
}

void AttributePlacer::remember(std::size_t position, Keys keys) {
    if (keys.bind) byBind_.emplace(*keys.bind, position);
    byBaseName_.emplace(keys.baseName, position);
    if (position == keys_.size()) keys_.emplace_back();
    keys_[position] = std::move(keys);
}

void AttributePlacer::forget(std::size_t position) {
    const Keys& keys = keys_[position];
    if (keys.bind) byBind_.erase({*keys.bind, position});
    byBaseName_.erase({keys.baseName, position});
}

}  // namespace vantrel
