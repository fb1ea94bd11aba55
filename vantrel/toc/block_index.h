#pragma once

#include "vantrel/toc/element_map.h"
#include "vantrel/toc/source.h"

namespace vantrel::toc {

// The blocks of a tree by key, so that they keep their identity from build to build. A build takes blocks
// out of the tree, puts back those it still needs, and forgets the rest, as the document does.
class BlockIndex {
public:
    explicit BlockIndex(const Source& source) : source_(source) {}

    struct Origin {
        std::wstring key;
        Element source;  // The element that the block stood for when it was last placed.
    };

    // The block of the key, which `create` makes when there is none; and whether it did.
    template <class Create>
    std::pair<Element, bool> obtain(const Origin& origin, Create&& create) {
        Element block = find(origin.key);
        const bool created = !block;
        if (created) blocks_[origin.key] = block = create();
        origins_.set(block, origin);
        return {block, created};
    }

    Element find(const std::wstring& key) const;
    // Nothing for an element that was not obtained here.
    std::optional<Origin> originOf(const Element& block) const;

    void detachBlock(const xml::Node& node);
    void detachChildren(const Element& parent);
    // The blocks taken out and not put back. A build that fails leaves its own to the next one.
    std::vector<Element> unplaced() const;
    // With all that is below them. False when one of those was unknown.
    bool forgetUnplaced();
    // Every block, placed or not, for when the tree is dropped.
    void forgetAll() const;

private:
    bool forget(const Element& block);

    const Source& source_;
    std::unordered_map<std::wstring, Element> blocks_;
    ElementMap<Origin> origins_;
    std::unordered_map<IUnknown*, Element> detachedSet_;
};

}  // namespace vantrel::toc
