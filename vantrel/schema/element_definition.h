// One kind of element of a site document. It may extend another definition, from which it inherits whatever
// it does not state.
#pragma once

#include "vantrel/foundation/media.h"
#include "vantrel/schema/definition_parts.h"
#include "vantrel/schema/event_handlers.h"

namespace vantrel {

class ElementDefinition;

struct DefinitionValues {
    Bstr label, icon, mapIcon, textSource, titleWidth, medias, comment, help, siteMapFolder;
    Variant maxOccurs = Variant::null();
    bool refreshByReload = false;
    bool hasLock = false;
    bool hasDate = false;
    bool visible = true;
    bool hideChildren = false;
    bool allAttributes = true;
    MediasMask mediasMask = allMedias;
    std::uint32_t attributesChecksum = 0;
};

inline constexpr FamilyEvents<_IElementDefinitionEvents, IElementDefinition> definitionEvents{
    .change = ElementDefinitionEvents::onBeforeElementDefinitionChange,
    .destroy = ElementDefinitionEvents::onBeforeElementDefinitionDestroy,
    .announcement = Announcement::elementDefinition};

class DefinitionFollower
    : public Derivable<ElementDefinition, DefinitionValues, &IModel::getDefinitionByName, definitionEvents> {
protected:
    DefinitionFollower() = default;
    ~DefinitionFollower() = default;
};

class ElementDefinition final
    : public QorObject<ElementDefinition, L"elementDefinition", IElementDefinition,
                       IElementDefinitionConstruct, EventHandlers, DefinitionFollower> {
    using Values = DefinitionValues;
    using Parts = DefinitionParts;

public:
    ElementDefinition();
    ~ElementDefinition() override;

    // These do not resolve the definition.
    STDMETHODIMP get_name(BSTR* out) override { return answerName(out); }
    STDMETHODIMP get_basedOnNamespace(VARIANT* out) override { return answerBasedOnNamespace(out); }
    STDMETHODIMP get_prefixedName(BSTR* out) override;
    STDMETHODIMP get_namespace(BSTR* out) override;
    STDMETHODIMP get_namespaceURI(BSTR* out) override { return get_namespace(out); }
    STDMETHODIMP get_element(IXMLDOMElement** out) override;

    STDMETHODIMP get_label(BSTR* out) override { return answerValue(out, &Values::label); }
    STDMETHODIMP get_icon(VARIANT* out) override { return answerValue(out, &Values::icon); }
    STDMETHODIMP get_mapIcon(VARIANT* out) override { return answerValue(out, &Values::mapIcon); }
    STDMETHODIMP get_textSource(VARIANT* out) override { return answerValue(out, &Values::textSource); }
    STDMETHODIMP get_titleWidth(VARIANT* out) override { return answerValue(out, &Values::titleWidth); }
    STDMETHODIMP get_help(VARIANT* out) override { return answerValue(out, &Values::help); }
    STDMETHODIMP get_comment(BSTR* out) override { return answerValue(out, &Values::comment); }
    STDMETHODIMP get_siteMapFolder(VARIANT* out) override { return answerValue(out, &Values::siteMapFolder); }
    STDMETHODIMP get_maxOccurs(VARIANT* out) override { return answerValue(out, &Values::maxOccurs); }
    STDMETHODIMP get_medias(VARIANT* out) override { return answerValue(out, &Values::medias); }
    STDMETHODIMP get_mediasMask(unsigned int* out) override { return answerValue(out, &Values::mediasMask); }
    STDMETHODIMP get_hasLock(LONG* out) override { return answerValue(out, &Values::hasLock); }
    STDMETHODIMP get_visible(LONG* out) override { return answerValue(out, &Values::visible); }
    STDMETHODIMP get_hideChildren(LONG* out) override { return answerValue(out, &Values::hideChildren); }
    STDMETHODIMP get_allAttributes(LONG* out) override { return answerValue(out, &Values::allAttributes); }
    STDMETHODIMP get_refreshByReload(VARIANT_BOOL* out) override {
        return answerValue(out, &Values::refreshByReload);
    }
    STDMETHODIMP get_attributesChecksum(LONG* out) override {
        return answerValue(out, &Values::attributesChecksum);
    }
    STDMETHODIMP get_hasDate(LONG* out) override;

    STDMETHODIMP get_attributes(IObjectList** out) override;
    STDMETHODIMP get_contentModel(IContentModel** out) override;
    STDMETHODIMP get_structModel(IContentModel** out) override;
    STDMETHODIMP get_types(IStringSet** out) override { return answerPart(out, &Parts::types); }
    STDMETHODIMP get_subForms(IObjectList** out) override { return answerPart(out, &Parts::subForms); }
    STDMETHODIMP get_actions(IObjectList** out) override { return answerPart(out, &Parts::actions); }
    STDMETHODIMP get_inits(IObjectList** out) override { return answerPart(out, &Parts::inits); }
    STDMETHODIMP get_wizards(IObjectList** out) override { return answerPart(out, &Parts::wizards); }
    STDMETHODIMP get_tocs(INamedObjectSet** out) override { return answerPart(out, &Parts::tocs); }
    STDMETHODIMP get_form(IXMLDOMElement** out) override { return answerPart(out, &Parts::form); }
    STDMETHODIMP get_adminPages(IObjectList** out) override { return answerPart(out, &Parts::adminPages); }
    STDMETHODIMP get_sqlQueries(INamedObjectSet** out) override {
        return answerPart(out, &Parts::sqlQueries);
    }
    STDMETHODIMP get_dbRowPushers(INamedObjectSet** out) override {
        return answerPart(out, &Parts::dbRowPushers);
    }
    STDMETHODIMP get_dbTableSpecs(INamedObjectSet** out) override {
        return answerPart(out, &Parts::dbTableSpecs);
    }
    STDMETHODIMP get_destinationConfigurations(INamedObjectSet** out) override {
        return answerPart(out, &Parts::destinationConfigurations);
    }
    STDMETHODIMP get_serverResourcesUsed(IBoolPropertiesMap** out) override {
        return answerPart(out, &Parts::serverResourcesUsed);
    }
    STDMETHODIMP hasZone(VARIANT_BOOL* out) override { return answerPart(out, &Parts::hasZone); }

    STDMETHODIMP hasType(BSTR type, LONG* out) override;
    STDMETHODIMP getAttributeDefinition(BSTR attributeName, IAttribute** out) override;
    STDMETHODIMP getTocEntry(BSTR tocName, ITocEntry** out) override;
    STDMETHODIMP getDestinationConfiguration(BSTR media, IDestConfig** out) override;
    STDMETHODIMP getRender(BSTR format, IRender** out) override;
    STDMETHODIMP getSpecificRenders(BSTR format, INamedObjectSet** out) override;

    STDMETHODIMP loadXML(IXMLDOMElement* source, IComponent* component, IModel* model) override;
    STDMETHODIMP destroy() override { return answerDestroy(); }
    STDMETHODIMP realizeAll() override;
    STDMETHODIMP releaseXMLDOM(IQorDocument* temporary) override;

private:
    Ptr<IElementDefinition> sender() final { return this; }
    void ensureReady() override { realize(); }
    void resetValues() override;
    void read(const xml::Element& element, ElementDefinition* base) override;
    void destroyParts() override { parts_.destroyOwn(); }

    Parts& resolvedParts() {
        realize();
        return parts_;
    }

    template <class Out, class Field>
    HRESULT answerPart(Out* out, Field Parts::*field) noexcept {
        return answer(out, [&]() -> const Field& { return resolvedParts().*field; });
    }

    Ptr<IComponent> component_;
    std::wstring prefixedName_;
    Parts parts_;
};

}  // namespace vantrel
