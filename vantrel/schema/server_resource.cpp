#include "vantrel/schema/server_resource.h"

#include "vantrel/schema/part_loading.h"

namespace vantrel {

HRESULT ServerResource::loadXML(IXMLDOMElement* source, BSTR nspace) {
    return loadOnce(state_, source, [&](const xml::Element& element) {
        State& state = state_.load();
        state.nspace = com::view(nspace);
        state.name = element.attribute(L"name");
        state.filename = element.attribute(L"filename");
        state.script = element.attribute(L"script");
        state.dbs = element.optionalAttribute(L"dbs");
        state.medias = element.optionalAttribute(L"medias");
        state.destination = element.optionalAttribute(L"destination");
        state.headerMode = element.optionalAttribute(L"headerMode");
        state.required = element.isTrue(L"required");
    });
}

}  // namespace vantrel
