/*
 * Lets blocks be used again from build to build and drops those that a build leaves out. setAside
 * detaches a block and notes it. settle picks the noted ones that still have no parent and passes
 * them to release, which takes them out of both maps and releases them in the source.
 */
#include "vantrel/toc/block_index.h"

namespace vantrel::toc {

Element BlockIndex::find(const std::wstring& key) const {
    const auto found = blocks_.find(key);
    return found == blocks_.end() ? nullptr : found->second;
}

std::optional<BlockIndex::Origin> BlockIndex::originOf(const Element& block) const {
    const Origin* origin = origins_.find(block);
    return origin ? std::optional(*origin) : std::nullopt;
}

void BlockIndex::setAside(const xml::Node& node) {
    node.detach();
    // Nodes that are not elements are detached but not noted. A block set aside twice is noted
    // once.
    if (const Element block = node.toElement()) detachedSet_.try_emplace(com::identity(block), block);
}

std::vector<Element> BlockIndex::unplaced() const {
    std::vector<Element> blocks;
    for (const auto& [identity, block] : detachedSet_) {
        // A block with a parent is either back in the tree or inside another detached block, and
        // release reaches it from the top of that one.
        if (!block.parent()) blocks.push_back(block);
    }
    return blocks;
}

bool BlockIndex::settle(const std::function<bool(const Element&)>& keeps) {
    const std::vector<Element> unplacedBlocks = unplaced();
    // Not clear(), which would cost every later build as much as the largest one.
    detachedSet_ = decltype(detachedSet_)();
    return release(unplacedBlocks, keeps);
}

bool BlockIndex::release(const std::vector<Element>& tops, const std::function<bool(const Element&)>& keeps) {
    bool allKnown = true;
    for (const Element& top : tops) {
        const auto forget = [&](const Element& block) {
            const Origin* origin = origins_.find(block);
            allKnown &= origin != nullptr;
            if (!origin) return;
            // The key must go first, because erasing the origin destroys the string that is read
            // here.
            blocks_.erase(origin->key);
            origins_.erase(block);
        };
        forget(top);
        // The path selects only what is below the top, hence the separate call for the top itself.
        for (const Element& block : top.select(L".//*")) forget(block);
        source_.release(top, keeps);
    }
    return allKnown;
}

}  // namespace vantrel::toc
