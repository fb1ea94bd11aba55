/*
 * Reads a form part's name and label and keeps its element, which get_element returns and
 * releaseXMLDOM moves to a temporary document.
 */
#include "vantrel/schema/sub_form.h"

namespace vantrel {

HRESULT SubForm::get_element(IXMLDOMElement** out) {
    return answer(out, [&] { return state_->source.element(); });
}

// A second call reads again.
HRESULT SubForm::loadXML(IXMLDOMElement* source) {
    return guard([&] {
        const xml::Element element = xml::argument(source);
        // Both are read into locals before the state is touched, so an exception here leaves an
        // earlier load intact.
        std::wstring name = element.attribute(L"name");
        std::wstring label = element.attribute(L"label");
        State& state = state_ ? *state_ : state_.load();
        state.name = std::move(name);
        state.label = std::move(label);
        state.source.keep(element);
    });
}

HRESULT SubForm::releaseXMLDOM(IQorDocument* temporary) {
    return guard([&] { state_->source.moveTo(temporary); });
}

}  // namespace vantrel
