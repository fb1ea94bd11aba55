#include "platform/htmlengine/page.h"

namespace htmlengine {
namespace {

class ElementNamespace final : public com::Object<ElementNamespace, IElementNamespace> {
public:
    STDMETHODIMP AddTag(BSTR name, LONG flags) override {
        return com::guard([&] {
            com::require(flags == 0, E_NOTIMPL);
            tags.emplace_back(com::view(name));
        });
    }

    std::vector<std::wstring> tags;
};

}  // namespace

CustomElement::CustomElement(com::Ptr<BehaviorSite> site, com::Ptr<IElementBehavior> behavior)
    : site_(std::move(site)), behavior_(std::move(behavior)) {
    com::call(behavior_, &IElementBehavior::Init, site_);
}

void CustomElement::finishParsing() const {
    for (const LONG event : {BEHAVIOREVENT_CONTENTREADY, BEHAVIOREVENT_DOCUMENTREADY}) {
        com::call(behavior_, &IElementBehavior::Notify, event, nullptr);
    }
}

HRESULT CustomElement::detach() { return behavior_ ? std::exchange(behavior_, nullptr)->Detach() : S_FALSE; }

void Page::importNamespace(const std::wstring& prefix, const com::Ptr<IUnknown>& factory) {
    const auto declared = com::make<ElementNamespace>();
    com::call(factory, &IElementNamespaceFactory::Create, declared);
    imports_[prefix] = {factory, declared->tags};
}

CustomElement Page::addElement(const std::wstring& prefix, const std::wstring& tag) {
    const Import& source = imports_.at(prefix);
    com::require(std::ranges::count(source.tags, tag) != 0, E_INVALIDARG);

    const auto element = std::make_shared<html::Element>(toText(prefix + L':' + tag));
    const html::Pointer end(*document_->markup().find(u"body"), html::Adjacency::BeforeEnd);
    end.markup().insertElement(element, end, end);

    const auto site = com::make<BehaviorSite>(document_->faceOf(element));
    return {site, com::get(source.factory, &IElementBehaviorFactory::FindBehavior, tag, nullptr, site)};
}

}  // namespace htmlengine
