// A table as one element definition declares it.
#pragma once

#include "vantrel/foundation/dispatch_maps.h"
#include "vantrel/foundation/qor_object.h"

namespace vantrel {

class ElemDefDbTableSpec final : public QorObject<ElemDefDbTableSpec, L"dbTableSpec", IElemDefDbTableSpec,
                                                  IElemDefDbTableSpecConstruct> {
public:
    STDMETHODIMP get_name(BSTR* out) override { return state_.answer(out, &State::name); }
    STDMETHODIMP get_versionString(BSTR* out) override { return state_.answer(out, &State::version); }
    STDMETHODIMP get_updateModel(BSTR* out) override { return state_.answer(out, &State::updateModel); }
    STDMETHODIMP get_columns(INamedObjectSet** out) override { return state_.answer(out, &State::columns); }

    STDMETHODIMP loadXML(IXMLDOMElement* source) override;

private:
    struct State {
        std::wstring name;
        std::wstring version;
        std::wstring updateModel;
        Ptr<NamedObjectSet> columns;
    };

    Loadable<State> state_;
};

}  // namespace vantrel
