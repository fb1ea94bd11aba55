// The namespace prefixes that all documents share: one prefix to a namespace, one namespace to a prefix.
#pragma once

#include <map>
#include <optional>

#include "vantrel/foundation/interfaces.h"

namespace vantrel {

class PrefixRegistry {
public:
    // Starts with the system's own prefix.
    PrefixRegistry();

    std::optional<Bstr> prefixOf(const Bstr& uri) const;
    std::optional<Bstr> namespaceOf(const Bstr& prefix) const;

    // What to tell the user about a pair that contradicts a registered one.
    std::optional<std::wstring> conflict(const Bstr& uri, const Bstr& prefix) const;

    // For a pair without a conflict; false when it is known already. One that cannot be written as a
    // selection namespace is E_INVALIDARG.
    bool add(const Bstr& uri, const Bstr& prefix);

    // All the pairs, as the DOM's "SelectionNamespaces" property takes them.
    std::wstring selectionNamespaces() const;

private:
    std::map<Bstr, Bstr> prefixToNamespace_;
    std::map<Bstr, Bstr> namespaceToPrefix_;
    // By prefix.
    std::map<Bstr, std::wstring> declarations_;
};

}  // namespace vantrel
