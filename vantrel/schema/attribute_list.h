// The attributes of an element definition: the inherited ones, then its own, each of which takes the place
// of an earlier one that it redefines.
#pragma once

#include <set>

#include "vantrel/schema/simple_type.h"

namespace vantrel {

class AttributeList {
public:
    const Ptr<ObjectList>& published() const noexcept { return published_; }
    const std::vector<Ptr<attribute>>& items() const noexcept { return items_; }

    // The first of that name.
    Ptr<attribute> find(std::wstring_view name) const;
    // Documents store this, to tell whether a definition's attributes have changed.
    std::uint32_t checksum(std::wstring_view definitionName) const;

    void append(const Ptr<attribute>& item);
    void replace(std::size_t position, const Ptr<attribute>& item);
    void clear();

private:
    const Ptr<ObjectList> published_ = make<ObjectList>();
    std::vector<Ptr<attribute>> items_;
};

// Puts attributes into a list, with an index that is needed only while the list is being filled.
class AttributePlacer {
public:
    explicit AttributePlacer(AttributeList& list) : list_(list) {}

    // Replaces the first with the same bind or, for an attribute without one, the same base name.
    void putAttribute(const Ptr<attribute>& item);

private:
    struct Keys {
        std::optional<Bstr> bind;
        Bstr baseName;
    };
    using Index = std::set<std::pair<Bstr, std::size_t>>;

    static Keys keysOf(const Ptr<attribute>& item);
    std::optional<std::size_t> firstMatch(const Keys& keys) const;
    void remember(std::size_t position, Keys keys);
    void forget(std::size_t position);

    AttributeList& list_;
    std::vector<Keys> keys_;
    Index byBind_;
    Index byBaseName_;
};

}  // namespace vantrel
