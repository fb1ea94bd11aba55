/*
 * Gives COM callers the view of one component directory, whose data lives in a ComponentContent. A
 * simple getter passes a pointer to a content member to field, so it reads whatever the current
 * content holds; lookups and computed values have their own bodies. The class also makes the
 * content, and owns the collections that successive contents share.
 */
#pragma once

#include "vantrel/model/compiled_object.h"
#include "vantrel/model/component_content.h"

namespace vantrel {

// One directory under "application\components": a part of the vocabulary of site documents.
class component final : public CompiledObject<component, L"component", ComponentContent, IComponent,
                                              IComponentConstruct, componentEvents> {
    using Content = ComponentContent;

public:
    STDMETHODIMP get_document(IQorDocument** out) override;
    STDMETHODIMP get_path(BSTR* out) override { return field(out, &Content::directory); }
    STDMETHODIMP get_prefix(BSTR* out) override { return field(out, &Content::prefix); }
    // The list exists from construction and is shared by successive contents, so a caller may keep
    // it. The same goes for customs, wizards, profiles, folders, types and definitions.
    STDMETHODIMP get_renders(IObjectList** out) override { return field(out, &Content::renders); }
    STDMETHODIMP get_customs(IObjectList** out) override { return field(out, &Content::customs); }
    STDMETHODIMP get_wizards(IObjectList** out) override { return field(out, &Content::wizards); }
    STDMETHODIMP get_profiles(IObjectList** out) override { return field(out, &Content::profiles); }
    // This list belongs to one content and is null there when the file declares no evolution.
    // Server resources and destination requirements follow the same rule.
    STDMETHODIMP get_evolutions(IObjectList** out) override { return field(out, &Content::evolutions); }
    STDMETHODIMP get_serverResources(IObjectList** out) override {
        return field(out, &Content::serverResources);
    }
    STDMETHODIMP get_destinationRequirements(IObjectSet** out) override {
        return field(out, &Content::destinationRequirements);
    }
    STDMETHODIMP get_siteMapFolders(IPropertiesMap** out) override {
        return field(out, &Content::siteMapFolders);
    }
    STDMETHODIMP get_simpleTypes(INamedObjectSet** out) override { return field(out, &Content::simpleTypes); }
    STDMETHODIMP get_complexTypes(INamedObjectSet** out) override {
        return field(out, &Content::complexTypes);
    }
    STDMETHODIMP get_elementDefinitions(INamedObjectSet** out) override {
        return field(out, &Content::elementDefinitions);
    }
    // Computed anew on each call from the definitions, after updateFile.
    STDMETHODIMP get_attributesChecksum(LONG* out) override;

    STDMETHODIMP getElementDefinition(BSTR name, IElementDefinition** out) override;
    STDMETHODIMP getDefinitionsByType(BSTR type, IObjectList** out) override;
    STDMETHODIMP getSimpleType(BSTR baseName, ISimpleType** out) override;
    STDMETHODIMP getComplexType(BSTR baseName, IComplexType** out) override;
    // A component keeps one accessory of a name, whatever the format.
    STDMETHODIMP getAccessory(BSTR, BSTR baseName, IAccessory** out) override;
    STDMETHODIMP getCSSStylesheet(BSTR format, BSTR* out) override;
    // Gives an empty list for an unknown format, whereas getCopySamples and
    // getSimpleCopyOperations look up a null set for one.
    STDMETHODIMP getXSLStylesheets(BSTR format, IObjectList** out) override;
    STDMETHODIMP getCopySamples(BSTR format, INamedObjectSet** out) override;
    STDMETHODIMP getSimpleCopyOperations(BSTR format, INamedObjectSet** out) override;
    STDMETHODIMP getLastEvolution(IEvolution** out) override;

private:
    std::shared_ptr<CompiledContent> newContent() override;

    // The pointers are fixed for the life of the component, and only what the collections hold
    // changes. Replacing one would cut off the callers who hold it.
    const ComponentCollections collections_{};
};

}  // namespace vantrel
