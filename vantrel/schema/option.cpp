#include "vantrel/schema/option.h"

#include "vantrel/foundation/xml.h"

namespace vantrel {

HRESULT Option::getKeyOrValue(BSTR* out) {
    return answer(out, [&] { return state_->key.value_or(state_->value); });
}

HRESULT Option::loadXML(IXMLDOMElement* source) {
    return guard([&] {
        const xml::Element element = xml::argument(source);
        state_.load({.value = element.attribute(L"value"),
                     .key = element.optionalAttribute(L"key"),
                     .icon = element.optionalAttribute(L"icon"),
                     .query = element.optionalAttribute(L"query"),
                     .cond = element.optionalAttribute(L"cond")});
    });
}

}  // namespace vantrel
