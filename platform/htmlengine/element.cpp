#include "platform/htmlengine/element.h"

#include <shlwapi.h>

#include "platform/htmlengine/core/writer.h"
#include "platform/htmlengine/tag_ids.h"
#include "platform/htmlengine/text_range.h"

namespace htmlengine {
namespace {

// As in MSHTML, the platform combines the two, and escapes only spaces.
com::Bstr resolved(const wchar_t* base, const std::wstring& address) {
    constexpr DWORD flags = URL_ESCAPE_SPACES_ONLY | URL_BROWSER_MODE;
    // Room for the whole base and every character escaped; the platform says when that is not enough.
    std::wstring url(std::wcslen(base) + 3 * address.size() + 1, L'\0');
    DWORD length = 0;
    HRESULT result = CoInternetCombineUrl(base, address.c_str(), flags, url.data(), url.size(), &length, 0);
    if (result == E_POINTER) {
        url.resize(std::max<std::size_t>(length + 1, 2 * url.size()));
        result = CoInternetCombineUrl(base, address.c_str(), flags, url.data(), url.size(), &length, 0);
    }
    com::check(result);
    return url.c_str();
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
