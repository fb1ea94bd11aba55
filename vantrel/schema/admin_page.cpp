/*
 * Loads an administration page within loadOnce, field by field into the state that load() gives.
 * Five fields come from the element's attributes, but the namespace comes from the caller.
 */
#include "vantrel/schema/admin_page.h"

#include "vantrel/schema/part_loading.h"

namespace vantrel {

HRESULT AdminPage::loadXML(IXMLDOMElement* source, BSTR nspace) {
    return loadOnce(state_, source, [&](const xml::Element& element) {
        State& state = state_.load();
        state.nspace = com::view(nspace);
        state.label = element.attribute(L"label");
        state.dir = element.attribute(L"dir");
        state.url = element.attribute(L"url");
        state.medias = element.attribute(L"medias");
        state.script = element.attribute(L"script");
    });
}

}  // namespace vantrel
