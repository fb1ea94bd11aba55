#include "vantrel/schema/element_definition.h"

#include "vantrel/foundation/model_access.h"
#include "vantrel/schema/definition_children.h"

namespace vantrel {
namespace {

using Values = DefinitionValues;

// In reading order.
constexpr Inheritable<Values> properties[] = {
    {L"label", &Values::label},
    {L"icon", &Values::icon},
    {L"mapIcon", &Values::mapIcon},
    {L"maxOccurs", &Values::maxOccurs, VT_UI4},
    {L"textSource", &Values::textSource},
    {L"titleWidth", &Values::titleWidth},
    {L"refreshByReload", &Values::refreshByReload},
    {L"medias", &Values::medias},
    {L"comment", &Values::comment},
    {L"hasLock", &Values::hasLock},
    {L"hasDate", &Values::hasDate},
    {L"visible", &Values::visible, FlagTest::allButFalse},
    {L"hideChildren", &Values::hideChildren},
    {L"allAttributes", &Values::allAttributes, FlagTest::allButFalse},
    {L"help", &Values::help},
    {L"siteMapFolder", &Values::siteMapFolder},
};

template <class Interface>
Ptr<Interface> ofFormat(const std::map<Bstr, Ptr<Interface>>& byFormat, const Bstr& format) {
    const auto found = byFormat.find(format);
    return found == byFormat.end() ? nullptr : found->second;
}

}  // namespace

// Out of line, so that those who make a definition do not compile all its members again.
ElementDefinition::ElementDefinition() = default;
ElementDefinition::~ElementDefinition() { stopFollowing(); }

HRESULT ElementDefinition::loadXML(IXMLDOMElement* source, IComponent* component, IModel* model) {
    return guard([&] {
        requireUnloaded();
        require(component && model, E_INVALIDARG);
        keepSource(xml::argument(source), model);
        component_ = component;

        const Bstr ownNamespace = get(component, &IComponent::get_namespace);
        const Ptr<IQorDocument> document = get(component, &IComponent::get_document);
        prefixedName_ = prefixedNameOf(document, {ownNamespace.str(), name()});
        readBasedOn(L"basedOn", document, ownNamespace);
    });
}

void ElementDefinition::resetValues() {
    resetHandlers();
    values_ = {};
    parts_.reset();
}

void ElementDefinition::read(const xml::Element& element, ElementDefinition* base) {
    for (const Inheritable<Values>& property : properties) {
        readProperty(property, element, base);
        if (property.fills(&Values::medias) && !values_.medias.isNull()) {
            values_.mediasMask = mediasToMask(values_.medias);
        }
    }
    if (base) {
        parts_.inherit(base->resolvedParts());
        mergeHandlers(base);
    }
    const auto readHandler = [this](const xml::Element& child) { EventHandlers::handleChild(child); };
    DefinitionChildren(parts_, component_, owningModel(), readHandler).readAll(element);
    values_.attributesChecksum = parts_.attributes.checksum(name());
}

HRESULT ElementDefinition::realizeAll() {
    return guard([&] { self()->resolvedParts().realizeAll(); });
}

HRESULT ElementDefinition::releaseXMLDOM(IQorDocument* temporary) {
    return answerReleaseXMLDOM([this, temporary] { parts_.releaseXMLDOM(temporary); });
}

HRESULT ElementDefinition::get_prefixedName(BSTR* out) {
    return answer(out, [&] {
        requireLoaded();
        return prefixedName_;
    });
}

HRESULT ElementDefinition::get_namespace(BSTR* out) {
    return answer(out, [&] {
        requireLoaded();
        return get(component_, &IComponent::get_namespace);
    });
}

HRESULT ElementDefinition::get_element(IXMLDOMElement** out) {
    return answer(out, [&] {
        require(sourceElement(), E_UNEXPECTED);
        return sourceElement();
    });
}

HRESULT ElementDefinition::get_hasDate(LONG* out) {
    return answer(out, [&] {
        realize();
        return values_.hasDate || parts_.hasTocEntry || !values_.siteMapFolder.isNull();
    });
}

HRESULT ElementDefinition::get_attributes(IObjectList** out) {
    return answer(out, [&] { return resolvedParts().attributes.published(); });
}

HRESULT ElementDefinition::get_contentModel(IContentModel** out) {
    return answer(out, [&] { return resolvedParts().content.model; });
}

HRESULT ElementDefinition::get_structModel(IContentModel** out) {
    return answer(out, [&] { return resolvedParts().structContent.model; });
}

HRESULT ElementDefinition::hasType(BSTR type, LONG* out) {
    return answer(out, [&] { return get(resolvedParts().types, &IStringSet::isInSet, type); });
}

HRESULT ElementDefinition::getAttributeDefinition(BSTR attributeName, IAttribute** out) {
    return answer(out, [&] {
        const AttributeList& attributes = resolvedParts().attributes;
        return attributeName ? attributes.find(attributeName) : nullptr;
    });
}

HRESULT ElementDefinition::getTocEntry(BSTR tocName, ITocEntry** out) {
    return answer(out, [&] { return resolvedParts().tocs->find<ITocEntry>(com::view(tocName)); });
}

HRESULT ElementDefinition::getDestinationConfiguration(BSTR media, IDestConfig** out) {
    return answer(
        out, [&] { return resolvedParts().destinationConfigurations->find<IDestConfig>(com::view(media)); });
}

HRESULT ElementDefinition::getRender(BSTR format, IRender** out) {
    return answer(out, [&] { return ofFormat(resolvedParts().generalRenders, format); });
}

HRESULT ElementDefinition::getSpecificRenders(BSTR format, INamedObjectSet** out) {
    return answer(out, [&] { return ofFormat(resolvedParts().specificRenders, format); });
}

}  // namespace vantrel
