#pragma once

#include <map>
#include <unordered_map>

#include "vantrel/toc/blocks.h"

namespace vantrel::toc {

// Finds blocks in a tree that does not change meanwhile. Only the first search walks it.
class BlockLookup {
public:
    BlockLookup() = default;
    explicit BlockLookup(Element root) : root_(std::move(root)) {}

    // The first qor:tocBlock in document order whose attribute has the value; null when there is none.
    Element find(const std::wstring& attribute, const std::wstring& value);

    // The block of the element or of its nearest ancestor that has one, else the root. Null for an element
    // of another language, and when there is no tree.
    Element pivotOf(const Element& element);

private:
    using Blocks = std::unordered_map<std::wstring, Element>;

    Element root_;
    std::map<std::wstring, Blocks> byAttribute_;
};

}  // namespace vantrel::toc
