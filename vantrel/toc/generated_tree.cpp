#include "vantrel/toc/generated_tree.h"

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

void GeneratedTree::forgetAll() const {
    if (root_) source().forgetTree(root_);
}

void GeneratedTree::dropRoot() {
    if (root_) discard(std::exchange(root_, nullptr));
}

void GeneratedTree::discard(const xml::Node& node) const {
    if (const Element element = node.toElement()) source().forgetTree(element);
    node.detach();
}

void GeneratedTree::discardChildren(const Element& parent) const {
    while (const xml::Node child = parent.firstChild()) discard(child);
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
    complete_ = true;
    ++version_;
}

}  // namespace vantrel::toc
