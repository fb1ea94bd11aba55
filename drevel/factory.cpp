#include "drevel/factory.h"

#include "drevel/editor.h"

namespace drevel {
namespace {

constexpr std::wstring_view editorTag = L"editor";

}  // namespace

HRESULT Factory::SetSite(IUnknown* site) {
    site_ = site;
    return S_OK;
}

HRESULT Factory::GetSite(REFIID id, void** out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    return site_ ? site_->QueryInterface(id, out) : E_FAIL;
}

HRESULT Factory::FindBehavior(BSTR name, BSTR, IElementBehaviorSite*, IElementBehavior** out) {
    if (out) *out = nullptr;
    return com::answer(out, [&] {
        com::require(com::view(name) == editorTag, E_FAIL);
        return com::make<HTMLEditor>();
    });
}

HRESULT Factory::Create(IElementNamespace* elementNamespace) {
    return com::guard([&] { return com::call(elementNamespace, &IElementNamespace::AddTag, editorTag, 0); });
}

}  // namespace drevel
