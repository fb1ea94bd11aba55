/*
 * Loads a page's name and path from its XML element and places the path in the "pages" folder of
 * its owner.
 */
#include "vantrel/model/page_template.h"

#include "vantrel/schema/part_loading.h"

namespace vantrel {

HRESULT PageTemplate::loadXML(IXMLDOMElement* source, BSTR ownerPath) {
    return loadOnce(state_, source, [&](const xml::Element& element) {
        // Adds the separator only if ownerPath lacks it: both "c:\x" and "c:\x\" with the path
        // "a.htm" give "c:\x\pages\a.htm".
        const wchar_t* const folder = com::view(ownerPath).ends_with(L'\\') ? L"pages\\" : L"\\pages\\";
        state_.load({.name = element.attribute(L"name"),
                     .path = concat(ownerPath, folder, element.attribute(L"path"))});
    });
}

}  // namespace vantrel
