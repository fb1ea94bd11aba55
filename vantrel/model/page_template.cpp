#include "vantrel/model/page_template.h"

#include "vantrel/foundation/xml.h"

namespace vantrel {

HRESULT PageTemplate::loadXML(IXMLDOMElement* source, BSTR ownerPath) {
    return guard([&] {
        state_.requireUnloaded();
        const xml::Element element = xml::argument(source);
        const wchar_t* const folder = com::view(ownerPath).ends_with(L'\\') ? L"pages\\" : L"\\pages\\";
        state_.load({.name = element.attribute(L"name"),
                     .path = concat(ownerPath, folder, element.attribute(L"path"))});
    });
}

}  // namespace vantrel
