#pragma once

#include <deque>
#include <unordered_map>
#include <unordered_set>

#include "platform/xmldom/core/characters.h"

namespace xmldom {

class Document;

// Numbered as in the W3C DOM.
enum class NodeType {
    element = 1,
    attribute = 2,
    text = 3,
    cdata = 4,
    instruction = 7,
    comment = 8,
    document = 9,
    documentType = 10,
    fragment = 11,
};

inline constexpr StringView xmlNamespace = u"http://www.w3.org/XML/1998/namespace";
inline constexpr StringView xmlnsNamespace = u"http://www.w3.org/2000/xmlns/";

// All that nodes of one kind and name have in common, kept once per document so that nodes stay small.
struct Name {
    Document* document;
    NodeType type;
    StringView qualified;
    StringView prefix;
    StringView local;
    StringView uri;
};

// Whether an attribute of this name declares a namespace.
inline bool isDeclarationName(StringView name) { return name == u"xmlns" || name.starts_with(u"xmlns:"); }
// The prefix that a declaration binds; empty for the default namespace.
inline StringView declaredPrefix(StringView name) {
    return name == u"xmlns" ? StringView() : localPartOf(name);
}
// Whether the rules for the reserved prefixes and for undeclaring allow this declaration.
bool isLegalBinding(StringView prefix, StringView uri);

class NameTable {
public:
    // A namespace URI that the table owns, and so can compare by address.
    class Uri {
    public:
        Uri() = default;
        StringView text() const { return text_; }

    private:
        friend NameTable;
        explicit Uri(StringView text) : text_(text) {}
        StringView text_;
    };

    explicit NameTable(Document& document) : document_(document) {}

    Uri uri(StringView text) { return Uri(text.empty() ? StringView() : keep(text)); }
    const Name& get(NodeType type, StringView qualified, Uri uri = {});
    // The fixed name of a kind of node that has none of its own, such as "#text".
    const Name& anonymous(NodeType type);
    // This table's twin of a name from any document.
    const Name& import(const Name& name) { return get(name.type, name.qualified, uri(name.uri)); }

private:
    struct Key {
        NodeType type;
        StringView qualified;
        const char16_t* uri;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& key) const;
    };

    StringView keep(StringView text);

    Document& document_;
    std::deque<String> storage_;
    std::unordered_set<StringView> kept_;
    std::unordered_map<Key, Name, KeyHash> names_;
};

}  // namespace xmldom
