// A dated step that brings documents up to a component's newer form. Its element is read at every call.
#pragma once

#include "vantrel/foundation/qor_object.h"
#include "vantrel/schema/kept_element.h"

namespace vantrel {

class Evolution final : public QorObject<Evolution, L"evolution", IEvolution, IEvolutionConstruct> {
public:
    STDMETHODIMP get_component(IComponent** out) override { return state_.answer(out, &State::owner); }
    STDMETHODIMP get_date(double* out) override;
    STDMETHODIMP get_title(BSTR* out) override;
    STDMETHODIMP get_element(IXMLDOMElement** out) override;
    STDMETHODIMP get_defaultStyleSheet(VARIANT* out) override;

    STDMETHODIMP loadXML(IXMLDOMElement* source, IComponent* owner) override;
    STDMETHODIMP releaseXMLDOM(IQorDocument* temporary) override;

private:
    struct State {
        Ptr<IComponent> owner;
        KeptElement source;
    };

    Loadable<State> state_;
};

}  // namespace vantrel
