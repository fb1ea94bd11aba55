// A setting of a component, with a default and a value for each branding.
#pragma once

#include "vantrel/foundation/dispatch_maps.h"
#include "vantrel/foundation/qor_object.h"

namespace vantrel {

class Custom final : public QorObject<Custom, L"custom", ICustom, ICustomConstruct> {
public:
    STDMETHODIMP get_name(BSTR* out) override { return state_.answer(out, &State::name); }
    STDMETHODIMP get_def(BSTR* out) override { return state_.answer(out, &State::def); }
    STDMETHODIMP get_values(IPropertiesMap** out) override { return state_.answer(out, &State::values); }

    STDMETHODIMP loadXML(IXMLDOMElement* source, IComponent* owner) override;

private:
    struct State {
        std::wstring name;
        std::wstring def;
        Ptr<PropertiesMap> values;
    };

    Loadable<State> state_;
};

}  // namespace vantrel
