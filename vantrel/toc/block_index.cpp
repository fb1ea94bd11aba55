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

void BlockIndex::detachBlock(const xml::Node& node) {
    node.detach();
    if (const Element block = node.toElement()) detachedSet_.try_emplace(com::identity(block), block);
}

void BlockIndex::detachChildren(const Element& parent) {
    while (const xml::Node child = parent.firstChild()) detachBlock(child);
}

std::vector<Element> BlockIndex::unplaced() const {
    std::vector<Element> blocks;
    for (const auto& [identity, block] : detachedSet_) {
        if (!block.parent()) blocks.push_back(block);
    }
    return blocks;
}

bool BlockIndex::forgetUnplaced() {
    std::vector<Element> pending = unplaced();
    // Not clear(), which would cost every later build as much as the largest one.
    detachedSet_ = decltype(detachedSet_)();

    bool allKnown = true;
    while (!pending.empty()) {
        const Element block = std::move(pending.back());
        pending.pop_back();
        allKnown &= forget(block);
        for (const Element& child : block.children()) pending.push_back(child);
    }
    return allKnown;
}

void BlockIndex::forgetAll() const {
    for (const auto& [key, block] : blocks_) source_.forget(block);
    for (const auto& [identity, block] : detachedSet_) source_.forgetTree(block);
}

bool BlockIndex::forget(const Element& block) {
    const Origin* origin = origins_.find(block);
    if (!origin) return false;
    source_.forget(block);
    blocks_.erase(origin->key);
    origins_.erase(block);
    return true;
}

}  // namespace vantrel::toc
