#pragma once

#include "vantrel/toc/subsites.h"

namespace vantrel::toc {

// Where the document's own blocks lie in a tree of the whole site, so that an edit replaces only them. The
// place is told by its neighbours, since the part may be empty.
struct OwnPart {
    Element parent;      // Null when the site does not lead to this document.
    xml::Node previous;  // Null at the start of the parent.
    xml::Node next;      // Null at its end.
    CallChain chain;     // The calls that lead here.

    // A part that starts at the present end of the parent.
    static OwnPart startingIn(const Element& parent, CallChain chain) {
        return {parent, parent.lastChild(), nullptr, std::move(chain)};
    }

    // Once the tree is whole. `last` was the parent's last child when the part had been added.
    void endAfter(const xml::Node& last) { next = after(last); }

    // Calls `remove` for each node of the part.
    template <class Remove>
    void clear(Remove&& remove) const {
        for (xml::Node node = after(previous); node && node != next; node = after(previous)) remove(node);
    }

private:
    xml::Node after(const xml::Node& node) const { return node ? node.nextSibling() : parent.firstChild(); }
};

}  // namespace vantrel::toc
