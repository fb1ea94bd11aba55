#include "platform/htmlengine/element.h"

#include <algorithm>

#include "platform/htmlengine/core/writer.h"
#include "platform/htmlengine/tag_ids.h"
#include "platform/htmlengine/text_range.h"

namespace htmlengine {
namespace {

bool isLetter(wchar_t c) { return (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z'); }

bool isSchemeCharacter(wchar_t c) {
    return isLetter(c) || (c >= L'0' && c <= L'9') || c == L'+' || c == L'-' || c == L'.';
}

// An address that begins with a scheme and a colon stands on its own.
bool isAbsolute(std::wstring_view address) {
    const std::size_t colon = address.find(L':');
    return colon != std::wstring_view::npos && colon > 0 && isLetter(address.front()) &&
           std::all_of(address.begin(), address.begin() + colon, isSchemeCharacter);
}

// As in MSHTML, which escapes only spaces. The base has no path, as about:blank: a fragment follows all of
// it, any other relative address its scheme. Done here because the platform's combination cuts long
// addresses.
com::Bstr resolved(std::wstring_view base, std::wstring_view address) {
    std::wstring url;
    if (!isAbsolute(address)) url = address.starts_with(L'#') ? base : base.substr(0, base.find(L':') + 1);
    url.reserve(url.size() + address.size());
    for (const wchar_t c : address) {
        if (c == L' ') {
            url += L"%20";
        } else {
            url += c;
        }
    }
    return url;
}

}  // namespace

Element::Element(com::Ptr<Document> document, html::ElementPtr node)
    : document_(std::move(document)), node_(std::move(node)), tagId_(tagIdOf(node_->name())) {}

HRESULT Element::setAttribute(BSTR name, VARIANT value, LONG flags) {
    return com::guard(
        [&] { node_->setAttribute(toText(name), toText(com::Variant(value).toString()), matchFor(flags)); });
}

HRESULT Element::getAttribute(BSTR name, LONG flags, VARIANT* out) {
    return com::answer(out, [&] {
        const html::Text* const value = node_->attribute(toText(name), matchFor(flags));
        return value ? com::Variant(toWide(*value)) : com::Variant::null();
    });
}

HRESULT Element::get_parentElement(IHTMLElement** out) {
    return com::answer(out, [&] {
        return document_->faceOf(node_->markup() ? html::Pointer(*node_, html::Adjacency::BeforeStart).scope()
                                                 : nullptr);
    });
}

HRESULT Element::get_document(IDispatch** out) {
    return com::answer(out, [&] { return document_; });
}

HRESULT Element::get_innerHTML(BSTR* out) {
    return com::answer(out, [&] {
        return node_->markup() && node_->hasScope() ? toWide(html::write(html::Range::contentOf(*node_)))
                                                    : L"";
    });
}

HRESULT Element::get_href(BSTR* out) {
    return com::answer(out, [&] {
        const html::Text* const value = node_->attribute(u"href");
        return value ? resolved(document_->url(), toWide(*value)) : com::Bstr();
    });
}

HRESULT Element::put_contentEditable(BSTR value) {
    return com::guard([&] {
        const html::Text setting = html::lowerCase(toText(value));
        com::require(setting == u"true" || setting == u"false" || setting == u"inherit", E_INVALIDARG);
        node_->setAttribute(u"contentEditable", setting);
    });
}

HRESULT Element::put_hideFocus(VARIANT_BOOL value) {
    return com::guard([&] { node_->setAttribute(u"hideFocus", value ? u"true" : u"false"); });
}

HRESULT Element::setActive() {
    return com::guard([&] { document_->activate(node_); });
}

HRESULT Element::createTextRange(IHTMLTxtRange** out) {
    return com::answer(out, [&] { return com::make<TextRange>(document_, html::Range::contentOf(*node_)); });
}

void* Element::findInterface(REFIID id) noexcept {
    if (id == com::iid<IHTMLBodyElement>() && tagId_ != TAGID_BODY) return nullptr;
    if (id == com::iid<IHTMLAnchorElement>() && tagId_ != TAGID_A) return nullptr;
    return Object::findInterface(id);
}

HRESULT Element::read(html::TextView attribute, BSTR* out, const wchar_t* fallback) const {
    return com::answer(out, [&] {
        const html::Text* const value = node_->attribute(attribute);
        return value ? com::Bstr(toWide(*value)) : com::Bstr(fallback);
    });
}

}  // namespace htmlengine
