#include "vantrel/schema/method.h"

#include "vantrel/schema/part_loading.h"

namespace vantrel {

HRESULT Method::loadXML(IXMLDOMElement* source) {
    return loadOnce(state_, source, [&](const xml::Element& element) {
        State& state = state_.load();
        state.name = element.attribute(L"name");
        state.arguments = element.attribute(L"args");
        state.scriptCode = element.text();
    });
}

}  // namespace vantrel
