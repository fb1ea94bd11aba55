// Which rows an element pushes into a table, and the expression for each column.
#pragma once

#include "vantrel/foundation/dispatch_maps.h"
#include "vantrel/foundation/qor_object.h"

namespace vantrel {

class DBRowPusher final : public QorObject<DBRowPusher, L"dbRowPusher", IDBRowPusher, IDBRowPusherConstruct> {
public:
    STDMETHODIMP get_select(BSTR* out) override { return state_.answer(out, &State::select); }
    STDMETHODIMP get_columns(IPropertiesMap** out) override { return state_.answer(out, &State::columns); }

    STDMETHODIMP loadXML(IXMLDOMElement* source) override;

private:
    struct State {
        std::wstring select;
        Ptr<PropertiesMap> columns;
    };

    Loadable<State> state_;
};

}  // namespace vantrel
