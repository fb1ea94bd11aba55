#pragma once

#include <unordered_map>

#include "platform/xmldom/core/node.h"

namespace xmldom {

// Children by number. For each long list that was asked for, it remembers the length and the last position,
// so that a loop over the indexes takes linear time although the list is linked.
class ChildIndex {
public:
    size_t count(const Node& parent);
    // Null past the end.
    Node* at(const Node& parent, size_t index);

    void added(const Node& child);
    void removing(const Node& child);
    void forget(const Node& parent);

private:
    struct Cursor {
        size_t count = 0;
        size_t index = 0;
        Node* node = nullptr;  // The child at `index`; null when a change has made that unknown.
    };

    Cursor* find(const Node& parent);

    std::unordered_map<const Node*, Cursor> cursors_;
};

}  // namespace xmldom
