#include "vantrel/schema/db_col_spec.h"

#include "vantrel/schema/part_loading.h"

namespace vantrel {

HRESULT DBColSpec::loadXML(IXMLDOMElement* source) {
    return loadOnce(state_, source, [&](const xml::Element& element) {
        state_.load({.name = element.attribute(L"name"),
                     .label = element.attribute(L"label"),
                     .type = element.attribute(L"type"),
                     .key = element.isTrue(L"key"),
                     .nullable = !element.isFalse(L"nullable"),
                     .normalized = element.isTrue(L"normalized"),
                     .updatable = element.isTrue(L"updatable"),
                     .isGid = element.isTrue(L"isGid"),
                     .defaultValue = element.attribute(L"default"),
                     .comment = element.attribute(L"comment"),
                     .precision = element.longAttribute(L"precision")});
    });
}

}  // namespace vantrel
