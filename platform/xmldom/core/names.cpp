/*
 * Interns names and namespace URIs for one document, and judges namespace declarations. Equal
 * requests return the same Name, whose address stays valid while the table lives, so nodes can
 * hold pointers to it.
 */
#include "platform/xmldom/core/names.h"

#include "platform/xmldom/core/error.h"

namespace xmldom {

bool isLegalBinding(StringView prefix, StringView uri) {
    if (prefix == u"xmlns" || uri == xmlnsNamespace) return false;
    // Prefix xml and its namespace go only together, and an empty URI goes only with the empty
    // prefix, where it undeclares the default namespace.
    return (prefix == u"xml") == (uri == xmlNamespace) && (prefix.empty() || !uri.empty());
}

size_t NameTable::KeyHash::operator()(const Key& key) const {
    return std::hash<StringView>()(key.qualified) ^ std::hash<const void*>()(key.uri);
}

const Name& NameTable::get(NodeType type, StringView qualified, Uri uri) {
    Key key{type, qualified, uri.text().data()};
    if (const auto found = names_.find(key); found != names_.end()) return found->second;
    // The stored key must view the table's own copy, as the caller's text may not last.
    key.qualified = qualified = keep(qualified);
    const Name name{&document_, type, qualified, prefixOf(qualified), localPartOf(qualified), uri.text()};
    return names_.emplace(key, name).first->second;
}

const Name& NameTable::anonymous(NodeType type) {
    switch (type) {
        case NodeType::text:
            return get(type, u"#text");
        case NodeType::cdata:
            return get(type, u"#cdata-section");
        case NodeType::comment:
            return get(type, u"#comment");
        case NodeType::document:
            return get(type, u"#document");
        case NodeType::fragment:
            return get(type, u"#document-fragment");
        default:
            throw Error(u"This kind of node needs a name.");
    }
}

StringView NameTable::keep(StringView text) {
    if (const auto found = kept_.find(text); found != kept_.end()) return *found;
    // A deque does not move its elements when it grows at the end, so earlier views stay valid.
    return *kept_.insert(storage_.emplace_back(text)).first;
}

}  // namespace xmldom
