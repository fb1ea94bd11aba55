/*
 * Loads copy samples and copy operations from their XML elements. Both go through readCopySource,
 * which collects the common attributes and the names of the variables they depend on; an operation
 * then adds its destination and flags. The state is set inside loadOnce.
 */
#include "vantrel/model/copy_operations.h"

#include "vantrel/schema/part_loading.h"

namespace vantrel {
namespace {

// Only the first variable of the path counts. Its name runs up to one of `variableEnders`.
CopySource readCopySource(const xml::Element& element, BSTR ownerPath, std::wstring_view variableEnders) {
    // Variables are sought in the attribute alone, so a "$" in ownerPath adds no dependency.
    const std::wstring path = element.attribute(L"srcPath");
    CopySource source{.name = element.attribute(L"name"),
                      .srcPath = concat(ownerPath, path),
                      .color1 = element.attribute(L"color1"),
                      .color2 = element.attribute(L"color2"),
                      .prefix = element.attribute(L"prefix"),
                      .dependencies = make<StringSet>()};

    // For "$skin.png" a sample records "skin.png", but an operation records "skin", since only its
    // enders include the dot. Without an ender the whole rest is the name.
    if (const std::size_t dollar = path.find(L'$'); dollar != std::wstring::npos) {
        const std::wstring rest = path.substr(dollar + 1);
        source.dependencies->insert(rest.substr(0, rest.find_first_of(variableEnders)));
    }
    for (const std::wstring& color : {source.color1, source.color2}) {
        // A colour is a variable as a whole: "$accent" adds "accent", and "red" adds nothing.
        if (color.starts_with(L'$')) source.dependencies->insert(color.substr(1));
    }
    return source;
}

}  // namespace

HRESULT copySample::loadXML(IXMLDOMElement* source, BSTR ownerPath) {
    return loadOnce(state_, source, [&](const xml::Element& element) {
        state_.load(readCopySource(element, ownerPath, L"/\\"));
    });
}

HRESULT SimpleCopyOperation::loadXML(IXMLDOMElement* source, BSTR ownerPath) {
    return loadOnce(state_, source, [&](const xml::Element& element) {
        state_.load({readCopySource(element, ownerPath, L"/\\.;"), element.attribute(L"destination"),
                     element.isTrue(L"previewOnly"), element.isTrue(L"force")});
    });
}

}  // namespace vantrel
