#include "vantrel/toc/generated_tree.h"

#include <bit>
#include <cstdint>

namespace vantrel::toc {

BlockLookup& GeneratedTree::lookup() {
    // What an earlier search found does not hold while the tree is changing.
    if (building_) lookup_ = BlockLookup(root_);
    return lookup_;
}

void GeneratedTree::ensureRoot(const wchar_t* name, std::initializer_list<Attribute> attributes) {
    if (root_) return;
    const Element meta = source().meta();
    const Element root = source().create(name);
    // The first node of a namespace is announced to the host, which may have done anything.
    source().requireOpen();
    if (root_) return;

    for (const Attribute& attribute : attributes) root.setAttribute(attribute.name, attribute.value);
    if (context_.attached) meta.append(root);
    root_ = root;
    lookup_ = BlockLookup(root_);
}

void GeneratedTree::ensureRoot(const wchar_t* name, const TocKey& key) {
    ensureRoot(name, {{L"name", key.name}, {L"xml:lang", key.lang}});
}

void GeneratedTree::dropRoot() {
    if (root_) takeOut(std::exchange(root_, nullptr));
}

void GeneratedTree::takeOut(const xml::Node& node) {
    if (reuse_ == Reuse::blocks) return blocks_.setAside(node);
    if (const Element element = node.toElement()) source().release(element);
    node.detach();
}

void GeneratedTree::takeOutChildren(const Element& parent) {
    while (const xml::Node child = parent.firstChild()) takeOut(child);
}

bool GeneratedTree::settle() {
    return blocks_.settle([this](const Element& element) { return kept_.find(element) != nullptr; });
}

void GeneratedTree::dropKept() {
    std::vector<Element> outside;
    kept_.takeAll([&](const Element& block) {
        if (!isWithin(block, root_)) outside.push_back(block);
    });
    // What holds one of them out of the tree is on its way out too.
    for (const Element& block : outside) block.detach();
    blocks_.release(outside, {});
}

void GeneratedTree::writeLastBuild(const Element& block, double date) {
    // By the bits, so that -0 keeps its own text.
    if (!lastBuildText_ ||
        std::bit_cast<std::uint64_t>(lastBuildText_->first) != std::bit_cast<std::uint64_t>(date)) {
        lastBuildText_.emplace(date, xml::toText(date));
    }
    block.setAttribute(L"lastBuild", lastBuildText_->second);
}

void GeneratedTree::build(const std::function<void()>& body) {
    if (building_) return;
    building_ = true;
    complete_ = false;
    ++context_.runningBuilds;
    const com::Finally leave([this] {
        building_ = false;
        --context_.runningBuilds;
        lookup_ = BlockLookup(root_);
    });

    body();
    source().requireOpen();
    settle();
    complete_ = true;
    ++version_;
}

}  // namespace vantrel::toc
