#include "vantrel/schema/evolution.h"

#include "vantrel/schema/part_loading.h"

namespace vantrel {

HRESULT Evolution::get_date(double* out) {
    return guard([&] {
        require(out, E_POINTER);
        *out = 0;
        const xml::Element element = state_->source.element();
        *out = element.doubleAttribute(L"timeStamp").value_or(0);
        return element.hasAttribute(L"timeStamp") ? S_OK : S_FALSE;
    });
}

HRESULT Evolution::get_title(BSTR* out) {
    return answer(out, [&] { return state_->source.element().attribute(L"title"); });
}

HRESULT Evolution::get_element(IXMLDOMElement** out) {
    return answer(out, [&] { return state_->source.element(); });
}

HRESULT Evolution::get_defaultStyleSheet(VARIANT* out) { return answer(out, Variant::null); }

HRESULT Evolution::loadXML(IXMLDOMElement* source, IComponent* owner) {
    return loadOnce(state_, source, [&](const xml::Element& element) {
        State& state = state_.load();
        state.owner = owner;
        state.source.keep(element);
    });
}

HRESULT Evolution::releaseXMLDOM(IQorDocument* temporary) {
    return guard([&] { state_->source.moveTo(temporary); });
}

}  // namespace vantrel
