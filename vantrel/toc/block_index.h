#pragma once

#include "vantrel/toc/element_map.h"
#include "vantrel/toc/source.h"

namespace vantrel::toc {

// The blocks of a tree by key, so that they keep their identity from build to build. A build takes blocks
// out of the tree, puts back those it still needs, and the rest are released when it is done.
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

    // Takes the node out of the tree, until the build is settled.
    void setAside(const xml::Node& node);
    // The blocks set aside and not put back. A build that fails leaves its own to the next one.
    std::vector<Element> unplaced() const;
    // Forgets and releases them through release(), and starts the next build's set.
    bool settle(const std::function<bool(const Element&)>& keeps);
    // Forgets and releases the blocks, with all that is below them, but for what `keeps` holds. False when
    // one of those was unknown.
    bool release(const std::vector<Element>& tops, const std::function<bool(const Element&)>& keeps);

private:
    const Source& source_;
    std::unordered_map<std::wstring, Element> blocks_;
    ElementMap<Origin> origins_;
    std::unordered_map<IUnknown*, Element> detachedSet_;
};

}  // namespace vantrel::toc
