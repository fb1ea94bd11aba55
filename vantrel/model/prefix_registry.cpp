/*
 * Maps namespaces to prefixes and back, and keeps the finished xmlns declaration of each pair. A
 * caller is expected to ask conflict first and then call add, which tests the pair before it
 * changes the three maps, so that they keep describing the same pairs. The selectionNamespaces
 * method just joins the stored declarations.
 */
#include "vantrel/model/prefix_registry.h"

#include "vantrel/documents/dom.h"

namespace vantrel {
namespace {

// Returns a copy, so the answer does not depend on the map's entry.
std::optional<Bstr> valueAt(const std::map<Bstr, Bstr>& map, const Bstr& key) {
    const auto found = map.find(key);
    return found == map.end() ? std::nullopt : std::optional(found->second);
}

// The DOM reads a declaration as it reads an attribute.
std::wstring escaped(std::wstring_view uri) {
    std::wstring text;
    for (const wchar_t unit : uri) {
        // An XML parser would take "&" and "<" as markup and turn a raw tab or line break into a
        // space. As references they survive: "a&b" becomes "a&#38;b". Quotes are left alone, since
        // declarationOf chooses its delimiter around them.
        if (unit == L'&' || unit == L'<' || unit < L' ') {
            text += concat(L"&#", std::to_wstring(static_cast<int>(unit)), L";");
        } else {
            text += unit;
        }
    }
    return text;
}

std::wstring declarationOf(std::wstring_view uri, std::wstring_view prefix) {
    // The apostrophe is used unless the URI contains one. The pair "urn:a" and "p" gives
    // xmlns:p='urn:a' and a space, which parts it from the next declaration.
    const wchar_t quote = uri.find(L'\'') == uri.npos ? L'\'' : L'"';
    return concat(L"xmlns:", prefix, L"=", quote, escaped(uri), quote, L" ");
}

// A declaration that the DOM refuses would break every later document, so it is tried on a spare one. What
// could pass there as several declarations is refused first.
bool canBeWritten(std::wstring_view uri, std::wstring_view prefix) {
    if (prefix.empty() || prefix.find_first_of(L"'\"=: \t\r\n") != prefix.npos) return false;
    // With both kinds of quote in the URI, neither could delimit it.
    if (uri.find(L'\'') != uri.npos && uri.find(L'"') != uri.npos) return false;
    const Ptr<IXMLDOMDocument> spare = createDom();
    // If no spare document can be created, the tests above decide alone.
    return !spare || SUCCEEDED(guard([&] { setSelectionNamespaces(spare, declarationOf(uri, prefix)); }));
}

}  // namespace

PrefixRegistry::PrefixRegistry()
    : prefixToNamespace_{{ns::systemPrefix, ns::system}},
      namespaceToPrefix_{{ns::system, ns::systemPrefix}},
      declarations_{{ns::systemPrefix, declarationOf(ns::system, ns::systemPrefix)}} {}

std::optional<Bstr> PrefixRegistry::prefixOf(const Bstr& uri) const {
    return valueAt(namespaceToPrefix_, uri);
}

std::optional<Bstr> PrefixRegistry::namespaceOf(const Bstr& prefix) const {
    return valueAt(prefixToNamespace_, prefix);
}

// Looks at the prefix first. The same pair again is no conflict, a known prefix with another URI
// is one, and so is a known URI with a new prefix.
std::optional<std::wstring> PrefixRegistry::conflict(const Bstr& uri, const Bstr& prefix) const {
    if (const std::optional<Bstr> oldUri = namespaceOf(prefix)) {
        if (*oldUri == uri) return std::nullopt;
        return concat(L"Prefix redeclaration: ", prefix, L"\n", uri, L"\n", *oldUri);
    }
    if (const std::optional<Bstr> oldPrefix = prefixOf(uri)) {
        return concat(L"Namespace redeclaration: ", uri, L"\n", prefix, L"\n", *oldPrefix);
    }
    return std::nullopt;
}

bool PrefixRegistry::add(const Bstr& uri, const Bstr& prefix) {
    // Looks at the prefix alone, so a different URI for a known prefix also gives false. Telling
    // the two apart is the task of conflict.
    if (prefixToNamespace_.contains(prefix)) return false;
    // Throws before the first map is touched, so a refused pair leaves no trace.
    require(canBeWritten(uri, prefix), E_INVALIDARG);
    declarations_.emplace(prefix, declarationOf(uri, prefix));
    prefixToNamespace_.emplace(prefix, uri);
    namespaceToPrefix_.emplace(uri, prefix);
    return true;
}

std::wstring PrefixRegistry::selectionNamespaces() const {
    std::wstring text;
    for (const auto& [prefix, declaration] : declarations_) text += declaration;
    return text;
}

}  // namespace vantrel
