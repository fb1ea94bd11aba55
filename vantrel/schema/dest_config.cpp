#include "vantrel/schema/dest_config.h"

#include "vantrel/schema/part_loading.h"

namespace vantrel {

HRESULT DestConfig::loadXML(IXMLDOMElement* source) {
    return loadOnce(state_, source, [&](const xml::Element& element) {
        State& state = state_.load({.scripts = element.attribute(L"scripts"),
                                    .dbs = element.attribute(L"dbs"),
                                    .misc = element.attribute(L"misc")});
        state.notForPreview = element.isTrue(L"notForPreview");
    });
}

}  // namespace vantrel
