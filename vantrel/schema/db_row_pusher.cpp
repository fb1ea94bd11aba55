#include "vantrel/schema/db_row_pusher.h"

#include "vantrel/schema/part_loading.h"

namespace vantrel {

HRESULT DBRowPusher::loadXML(IXMLDOMElement* source) {
    return loadOnce(state_, source, [&](const xml::Element& element) {
        State& state = state_.load();
        state.select = element.attribute(L"select");
        state.columns = make<PropertiesMap>();
        for (const xml::Element& child : element.children()) {
            if (!child.is(ns::component, L"dbCellPusher")) continue;
            state.columns->assign(child.attribute(L"column"), child.attribute(L"select"));
        }
    });
}

}  // namespace vantrel
