/*
 * Fills an Action from its XML element: within loadOnce, the attributes are gathered into one
 * State and handed to state_, from which the getters answer. Only the icon is read as optional.
 */
#include "vantrel/schema/action.h"

#include "vantrel/schema/part_loading.h"

namespace vantrel {

HRESULT Action::loadXML(IXMLDOMElement* source) {
    return loadOnce(state_, source, [&](const xml::Element& element) {
        state_.load({.name = element.attribute(L"name"),
                     .label = element.attribute(L"label"),
                     .code = element.attribute(L"code"),
                     .icon = element.optionalAttribute(L"icon"),
                     .spreadOnChildren = element.isTrue(L"spreadOnChildren"),
                     .needWrite = element.isTrue(L"needWrite")});
    });
}

}  // namespace vantrel
