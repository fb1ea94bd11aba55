// The conventions of the DOM's interfaces, and the conversions between their values and the core's.
#pragma once

#include "platform/com/dom_interfaces.h"
#include "platform/com/object.h"
#include "platform/xmldom/core/document.h"
#include "platform/xmldom/core/error.h"

namespace xmldom {

// What nodeOf() finds behind any face.
struct NodeHolder {
    NodeRef held;
};

// The one COM object of a node, made when nobody holds it; null for null.
com::Ptr<IXMLDOMNode> faceOf(const NodeRef& node);
// E_INVALIDARG for null and for an object that is not a node of this server.
Node& nodeOf(IUnknown* face);

inline StringView fromWide(std::wstring_view text) {
    return {reinterpret_cast<const char16_t*>(text.data()), text.size()};
}
inline std::wstring_view toWide(StringView text) {
    return {text.empty() ? L"" : reinterpret_cast<const wchar_t*>(text.data()), text.size()};
}
// Null reads as empty.
inline StringView textArgument(BSTR text) { return fromWide(com::view(text)); }
// Null is E_INVALIDARG.
StringView nameArgument(BSTR name);

// Any VARIANT as text, the same in every locale.
class VariantText {
public:
    explicit VariantText(const VARIANT& value);
    operator StringView() const { return text_; }

private:
    com::Variant converted_;
    StringView text_;
};

// Hands the core Windows' own conversions of its code pages, once.
void useWindowsCodePages();

// Makes the reason the thread's error description and returns E_FAIL.
HRESULT report(const Error& error);

// As com::guard(), with what the core refuses as E_FAIL.
template <class Body>
HRESULT attempt(Body&& body) noexcept {
    return com::guard([&] {
        try {
            if constexpr (std::is_void_v<decltype(body())>) {
                body();
                return S_OK;
            } else {
                return body();
            }
        } catch (const Error& error) {
            return report(error);
        }
    });
}

// Writes a result. One that is absent is null and S_FALSE.
HRESULT deliver(BSTR* out, std::optional<StringView> text);
HRESULT deliver(VARIANT* out, std::optional<StringView> text);

template <std::derived_from<IXMLDOMNode> Interface>
HRESULT deliver(Interface** out, const NodeRef& node) {
    com::store(out, faceOf(node));
    return node ? S_OK : S_FALSE;
}

template <class Interface, class Source>
HRESULT deliver(Interface** out, const com::Ptr<Source>& object) {
    com::store(out, object);
    return object ? S_OK : S_FALSE;
}

template <class Number, class Source>
requires std::is_arithmetic_v<Number> || std::is_enum_v<Number> HRESULT deliver(Number* out, Source value) {
    com::store(out, value);
    return S_OK;
}

inline std::optional<StringView> unlessEmpty(StringView text) {
    return text.empty() ? std::nullopt : std::optional(text);
}

// The whole of a method with one result.
template <class Out, class Body>
HRESULT reply(Out* out, Body&& body) noexcept {
    if (!out) return E_INVALIDARG;
    *out = {};
    return attempt([&] { return deliver(out, body()); });
}

// The whole of a method whose caller need not take the node that it returns.
template <class Interface, class Body>
HRESULT replyIfAsked(Interface** out, Body&& body) noexcept {
    com::Ptr<Interface> unwanted;
    return reply(out ? out : unwanted.put(), body);
}

}  // namespace xmldom
