/*
 * Writes CSS text from the style children of a stylesheet element, one rule each and in their
 * order; other children are passed over.
 */
#include "vantrel/model/css.h"

namespace vantrel {
namespace {

// "element" and "class" make the selector; every other attribute of the author's is a property.
std::wstring buildCssRule(const xml::Element& style) {
    std::wstring selector = style.attribute(L"element");
    // The element "p" with the class "note" gives "p.note", and the class alone gives ".note".
    if (const std::wstring name = style.attribute(L"class"); !name.empty()) selector += L"." + name;
    // Without a selector there is no rule, whatever properties are given.
    if (selector.empty()) return {};

    std::wstring rule = concat(L"\t", selector, L" {\n");
    for (const xml::Node& property : style.attributes()) {
        const auto [uri, name] = property.name();
        if (uri == ns::system || name == L"element" || name == L"class") continue;
        rule += concat(L"\t\t", name, L": ", property.value(), L" ;\n");
    }
    return rule + L"\t}\n";
}

}  // namespace

std::wstring cssText(const xml::Element& stylesheet) {
    std::wstring text;
    for (const xml::Element& child : stylesheet.children()) {
        if (child.is(ns::css, L"style")) text += buildCssRule(child);
    }
    return text;
}

}  // namespace vantrel
