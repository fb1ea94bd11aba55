#include "platform/xmldom/core/selection_namespaces.h"

#include "platform/xmldom/core/entities.h"
#include "platform/xmldom/core/names.h"

namespace xmldom {

SelectionNamespaces::SelectionNamespaces(StringView declarations) : text_(declarations) {
    Scanner in(declarations);
    Entities predefined;
    for (in.skipSpace(); !in.atEnd();) {
        const StringView name = in.qualifiedName();
        if (!isDeclarationName(name)) in.fail(quoted(name) + u" is not a namespace declaration.");
        in.expectEquals();
        String uri;
        predefined.readAttributeValue(in, uri);
        const StringView prefix = declaredPrefix(name);
        if (!isLegalBinding(prefix, uri)) in.fail(quoted(name) + u" cannot have this value.");
        if (!uris_.emplace(prefix, uri).second) in.fail(quoted(name) + u" is declared twice.");
        if (!in.atEnd()) in.expectSpace();
    }
}

std::optional<StringView> SelectionNamespaces::find(StringView prefix) const {
    if (prefix == u"xml") return xmlNamespace;
    const auto found = uris_.find(prefix);
    if (found == uris_.end()) return std::nullopt;
    return found->second;
}

}  // namespace xmldom
