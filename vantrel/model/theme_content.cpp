/*
 * Turns the elements of a theme file into the lists, maps and text of a ThemeContent. The
 * vocabulary pairs element names with the reader methods, and each reader adds its element to one
 * or more members. Some members hold XML elements and are emptied by releaseElements, while
 * discard clears what the next content would otherwise inherit through the shared collections.
 */
#include "vantrel/model/theme_content.h"

#include "vantrel/model/css.h"
#include "vantrel/schema/dest_config.h"
#include "vantrel/schema/part_loading.h"

namespace vantrel {

std::span<const Term<ThemeContent>> ThemeContent::vocabulary() {
    using Self = ThemeContent;
    // The entries with a method are read by it. Those without one, such as "pages", are elements
    // that merely group others, listed so that they are known names too. A new kind of element
    // needs an entry here as well as its reader.
    static constexpr Term<Self> terms[] = {
        {ns::theme, L"accessory", &Self::readAccessory},
        {ns::theme, L"accessoryInit", &Self::readAccessoryInit},
        {ns::theme, L"accessoryGroup", &Self::readAccessoryGroup},
        {ns::theme, L"hiddenAccessoryGroup", &Self::readHiddenGroup},
        {ns::theme, L"accessoryStep", &Self::readStep},
        {ns::theme, L"profile", &Self::readProfile},
        {ns::theme, L"page", &Self::readPage},
        {ns::theme, L"copySample", &Self::readCopySample},
        {ns::theme, L"simpleCopyOperation", &Self::readCopyOperation},
        {ns::theme, L"simpleCopyOperationReference", &Self::readCopyOperationReference},
        {ns::component, L"type", &Self::readType},
        {ns::component, L"destinationConfiguration", &Self::readDestinationConfiguration},
        {ns::css, L"stylesheet", &Self::readCssStylesheet},
        {ns::xslt, L"stylesheet", &Self::readXslStylesheet},
        {ns::xslt, L"flow", &Self::readFlow},

        {ns::component, L"types"},
        {ns::theme, L"pages"},
        {ns::theme, L"accessories"},
        {ns::theme, L"accessoryGroups"},
        {ns::theme, L"accessorySteps"},
        {ns::theme, L"profiles"},
        {ns::theme, L"copyOperations"},
        {ns::theme, L"stylesheets"},
        {ns::theme, L"copyOperationsReferences"},
        {ns::theme, L"flows"},
    };
    return terms;
}

void ThemeContent::readRoot(const xml::Element& root) {
    // Set before the base class reads the root, because readAccessoryGroup passes the format on to
    // each group.
    format = attributeOr(root, L"format", L"HTML");
    CompiledContent::readRoot(root);
    sharedVersion = root.optionalAttribute(L"sharedVersion");
}

void ThemeContent::readAccessoryInit(const xml::Element& element) {
    const std::optional<std::wstring> accessory = element.optionalAttribute(L"name");
    const std::optional<std::wstring> value = element.optionalAttribute(L"value");
    // An element that lacks either attribute is passed over without a failure.
    if (accessory && value) accessoryInits->assign(*accessory, *value);
}

void ThemeContent::readAccessoryGroup(const xml::Element& element) {
    addAccessoryGroup(*accessoryGroups, element, format);
}

void ThemeContent::readHiddenGroup(const xml::Element& element) {
    // The set is created with the first name, which keeps hiddenGroups null for a theme without
    // hidden groups.
    if (const auto group = element.optionalAttribute(L"name")) madeOnDemand(hiddenGroups).insert(*group);
    // The children are read even if the group has no name. Those other than accessoryInit are
    // ignored here.
    for (const xml::Element& child : element.children()) {
        if (child.is(ns::theme, L"accessoryInit")) readAccessoryInit(child);
    }
}

void ThemeContent::readStep(const xml::Element& element) { steps->insert(element.attribute(L"name")); }

void ThemeContent::readProfile(const xml::Element& element) {
    profiles->set(element.attribute(L"name"), element);
}

void ThemeContent::readPage(const xml::Element& element) { addPage(*pages, element); }

void ThemeContent::readCopySample(const xml::Element& element) { addCopySample(*copySamples, element); }

void ThemeContent::readCopyOperation(const xml::Element& element) {
    addCopyOperation(*copyOperations, element);
}

void ThemeContent::readCopyOperationReference(const xml::Element& element) {
    copyOperationReferences->insert(element.attribute(L"name"));
}

void ThemeContent::readDestinationConfiguration(const xml::Element& element) {
    // A configuration that fails to load leaves none, rather than an earlier one.
    destinationConfiguration = nullptr;
    destinationConfiguration = loadPart<DestConfig>(element);
}

// Appends, so several stylesheets become one text in the order in which they are read. As plain
// text it needs no XML element afterwards, unlike the XSL stylesheets below.
void ThemeContent::readCssStylesheet(const xml::Element& element) { css += cssText(element); }

void ThemeContent::readXslStylesheet(const xml::Element& element) { stylesheets->insert(element); }

void ThemeContent::readFlow(const xml::Element& element) { flows->insert(element); }

// Lets go of the XML that the content holds. Members that consist of elements are emptied, while
// accessories and groups stay and drop just their own elements. The flows are a shared list, so
// whoever holds it sees it become empty.
void ThemeContent::releaseElements(const Ptr<IQorDocument>& temporary) {
    profiles->eraseAll();
    stylesheets->eraseAll();
    flows->eraseAll();

    releaseAccessoryElements();
    callOnEach(accessoryGroups, &IAccessoryGroupConstruct::releaseXMLDOM, temporary);
}

// Empties the shared lists in place, since the next content fills the same ones and would
// otherwise add to the old entries. Members such as steps and pages are made anew for each content
// and need no clearing.
void ThemeContent::discard() {
    destroyAccessories();
    accessoryGroups->eraseAll();
    flows->eraseAll();
    copyOperationReferences->eraseAll();
}

}  // namespace vantrel
