/*
 * Finds blocks by the value of an attribute, and the block that stands for a source element. find
 * walks the tree with nextWithin and indexes one attribute at its first use. pivotOf climbs from
 * the element and asks find for the gid of each step.
 */
#include "vantrel/toc/block_lookup.h"

namespace vantrel::toc {
namespace {

// The next element in document order below the root.
Element nextWithin(Element element, const Element& root) {
    if (Element child = element.firstElement()) return child;
    // Climbs until an ancestor has a next sibling. Reaching the root ends the walk, so the root's
    // own siblings stay out.
    for (; element != root; element = element.parentElement()) {
        if (Element next = element.nextElement()) return next;
    }
    return nullptr;
}

std::optional<std::wstring> languageOf(const Element& element) {
    return xml::getInheritedAttribute(element, L"xml:lang");
}

}  // namespace

Element BlockLookup::find(const std::wstring& attribute, const std::wstring& value) {
    if (!byAttribute_.contains(attribute)) {
        Blocks blocks;
        const Bstr name = attribute;
        for (Element block = root_.firstElement(); block; block = nextWithin(block, root_)) {
            if (!block.is(ns::system, L"tocBlock")) continue;
            // The first block in document order keeps the value, since try_emplace ignores later
            // ones.
            if (const auto key = block.optionalAttribute(name)) blocks.try_emplace(*key, block);
        }
        // Stored only after the full walk, so an exception on the way leaves no partial index
        // behind.
        byAttribute_[attribute] = std::move(blocks);
    }
    const Blocks& blocks = byAttribute_[attribute];
    const auto found = blocks.find(value);
    return found == blocks.end() ? nullptr : found->second;
}

Element BlockLookup::pivotOf(const Element& element) {
    require(element, E_INVALIDARG);
    const std::optional<std::wstring> language = languageOf(root_);
    // A root without a language gives null even for an element that has none either.
    if (!language || languageOf(element) != language) return nullptr;

    for (Element current = element; current; current = current.parentElement()) {
        const std::optional<std::wstring> gid = current.optionalAttribute(xml::qor::gid);
        if (Element block = gid ? find(L"srcGID", *gid) : nullptr) return block;
        // Stops where the root's language begins. With a root in en and an en section inside a de
        // document, the climb ends at the section, and the root is the answer if no block was
        // found by then.
        if (current.hasAttribute(L"xml:lang") && languageOf(current.parentElement()) != language) break;
    }
    return root_;
}

}  // namespace vantrel::toc
