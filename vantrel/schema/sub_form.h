// A named part of a definition's form. The host interprets its element.
#pragma once

#include "vantrel/foundation/qor_object.h"
#include "vantrel/schema/kept_element.h"

namespace vantrel {

class SubForm final : public QorObject<SubForm, L"subForm", ISubForm, ISubFormConstruct> {
public:
    STDMETHODIMP get_name(BSTR* out) override { return state_.answer(out, &State::name); }
    STDMETHODIMP get_label(BSTR* out) override { return state_.answer(out, &State::label); }
    STDMETHODIMP get_element(IXMLDOMElement** out) override;

    STDMETHODIMP loadXML(IXMLDOMElement* source) override;
    STDMETHODIMP releaseXMLDOM(IQorDocument* temporary) override;

private:
    struct State {
        std::wstring name;
        std::wstring label;
        // Holds the element that loadXML was given last. After releaseXMLDOM it has been moved to
        // the temporary document.
        KeptElement source;
    };

    // Created by the first loadXML. A later one overwrites the fields of the same state instead of
    // making a new one.
    Loadable<State> state_;
};

}  // namespace vantrel
