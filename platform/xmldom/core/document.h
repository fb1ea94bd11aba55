#pragma once

#include <cstdint>

#include "platform/xmldom/core/child_index.h"
#include "platform/xmldom/core/node.h"
#include "platform/xmldom/core/selection_namespaces.h"

namespace xmldom {

// How the last load went.
struct LoadReport {
    enum class Outcome { loaded, unreadable, illFormed };

    Outcome outcome = Outcome::loaded;
    String url{};
    String reason{};
    String sourceLine{};
    size_t line = 0;  // Line and column count from 1.
    size_t column = 0;
    size_t offset = 0;
};

class Document final : public Node {
public:
    struct Settings {
        bool preserveWhiteSpace = false;
        SelectionNamespaces selectionNamespaces;
        // Only kept to be read back: loading is always synchronous, never validates and opens nothing else.
        bool async = true;
        bool validateOnParse = true;
        bool resolveExternals = true;
    };

    static NodeRef create() { return new Document; }

    NameTable& names() { return names_; }
    ChildIndex& childIndex() { return childIndex_; }

    // The first child of that kind, or null.
    Node* child(NodeType kind) const {
        for (Node& candidate : childrenOf(*this)) {
            if (candidate.is(kind)) return &candidate;
        }
        return nullptr;
    }

    Settings settings;
    LoadReport lastLoad;

private:
    friend Node;

    Document() { setName(names_.anonymous(NodeType::document)); }
    ~Document() = default;

    NameTable names_{*this};
    ChildIndex childIndex_;
};

}  // namespace xmldom
