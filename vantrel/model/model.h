// The root object: a face over the host gateway, the loaded application, the prefixes and the thesaurus.
#pragma once

#include "vantrel/model/application.h"
#include "vantrel/model/host_gateway.h"
#include "vantrel/model/prefix_registry.h"
#include "vantrel/model/thesaurus.h"

namespace vantrel {

class model final
    : public QorObject<model, L"model", IModel, IModelConstruct, HostGateway, com::Events<_IModelEvents>> {
public:
    model();
    ~model() override;

    STDMETHODIMP initialize(IDispatch* context, IDispatch* factory, IDispatch* console) override;
    STDMETHODIMP destroy() override;
    STDMETHODIMP get_docManager(IDocManager** out) override;
    STDMETHODIMP getModelStat(BSTR* out) override;

    STDMETHODIMP getPrefix(BSTR nspace, VARIANT* out) override;
    STDMETHODIMP getNamespace(BSTR prefix, VARIANT* out) override;
    STDMETHODIMP registerNamespace(BSTR nspace, BSTR prefix) override;

    STDMETHODIMP readThesaurus(IXMLDOMElement* source) override;
    STDMETHODIMP translate(BSTR lang, BSTR id, VARIANT arguments, BSTR* out) override;
    STDMETHODIMP dumpThesaurus(BSTR lang, BSTR arrayName, BSTR* out) override;
    STDMETHODIMP dumpServerThesaurus(BSTR lang, BSTR arrayName, BSTR* out) override;

    STDMETHODIMP combineURL(BSTR baseUrl, BSTR relativeUrl, BSTR* out) override;
    STDMETHODIMP computeMediasMask(BSTR names, LONG* out) override;
    STDMETHODIMP computeMediasString(LONG mask, VARIANT* out) override;

    STDMETHODIMP loadComponents(BSTR baseUrl, VARIANT_BOOL realize) override;
    STDMETHODIMP loadComponent(BSTR path) override;
    STDMETHODIMP loadTheme(BSTR path) override;
    STDMETHODIMP releaseXMLDOM() override;
    STDMETHODIMP updateAll(VARIANT_BOOL realize) override;
    STDMETHODIMP updateAllComponents(VARIANT_BOOL realize) override;
    STDMETHODIMP updateAllThemes(VARIANT_BOOL realize) override;

    STDMETHODIMP get_components(INamedObjectSet** out) override;
    STDMETHODIMP getComponent(BSTR nspace, IComponent** out) override;
    STDMETHODIMP getAllComponentNamespaces(IStringSet** out) override;
    STDMETHODIMP getSimpleTypeByName(BSTR baseName, BSTR nspace, ISimpleType** out) override;
    STDMETHODIMP getComplexTypeByName(BSTR baseName, BSTR nspace, IComplexType** out) override;
    STDMETHODIMP getDefinitionByName(BSTR baseName, BSTR nspace, IElementDefinition** out) override;
    STDMETHODIMP getDefinition(IXMLDOMNode* node, IElementDefinition** out) override;
    STDMETHODIMP makeSimpleType(IXMLDOMElement* source, ISimpleType** out) override;

    STDMETHODIMP get_themes(INamedObjectSet** out) override;
    STDMETHODIMP getTheme(BSTR format, BSTR name, ITheme** out) override;
    STDMETHODIMP getThemes(BSTR format, INamedObjectSet** out) override;
    STDMETHODIMP getThemeByNamespace(BSTR nspace, ITheme** out) override;
    STDMETHODIMP getFirstTheme(BSTR format, ITheme** out) override;

    STDMETHODIMP getAccessoryByName(BSTR format, BSTR baseName, BSTR nspace, IAccessory** out) override;
    STDMETHODIMP getAccessoryGroupByName(BSTR format, BSTR name, IAccessoryGroup** out) override;
    STDMETHODIMP getAccessorySteps(BSTR format, IStringList** out) override;
    STDMETHODIMP fillAccessorySetFromSteps(BSTR format, IObjectSetConstruct* set) override;

    STDMETHODIMP getRender(BSTR format, BSTR name, IRender** out) override;
    STDMETHODIMP getRenders(BSTR format, INamedObjectSet** out) override;
    STDMETHODIMP getProfile(BSTR format, BSTR name, IXMLDOMElement** out) override;
    STDMETHODIMP getProfiles(BSTR format, INamedObjectSet** out) override;
    STDMETHODIMP getFlow(BSTR format, BSTR name, IXMLDOMElement** out) override;
    STDMETHODIMP getFlows(BSTR format, INamedObjectSet** out) override;
    STDMETHODIMP getCustom(BSTR name, ICustom** out) override;
    STDMETHODIMP get_wizards(INamedObjectSet** out) override;
    STDMETHODIMP getDestinationRequirements(BSTR media, IObjectSet** out) override;
    STDMETHODIMP getEvolutions(IObjectList** out) override;
    STDMETHODIMP getServerResources(IObjectList** out) override;
    STDMETHODIMP getEventHandlers(VARIANT owner, BSTR eventName, IStringList** out) override;

    STDMETHODIMP get_tocNames(IStringSet** out) override;
    STDMETHODIMP hasToc(BSTR name, LONG* out) override;
    STDMETHODIMP get_sqlQueries(INamedObjectSet** out) override;
    STDMETHODIMP get_siteMapFolders(INamedObjectSet** out) override;
    STDMETHODIMP get_dbTableSpecs(INamedObjectSet** out) override;

private:
    // What exists from initialize to destroy.
    struct State {
        Ptr<IDocManager> documents;
        PrefixRegistry prefixes;
        Thesaurus thesaurus;
    };

    using Update = HRESULT (STDMETHODCALLTYPE model::*)(VARIANT_BOOL);
    using SourceElements = CollectionsByKey<NamedObjectSet> Catalog::*;

    void requireInitialized() const { require(state_, E_UNEXPECTED); }
    void restart();
    void scan(const std::wstring& root);
    Ptr<IDocManager> documents();
    HRESULT dump(BSTR lang, BSTR arrayName, bool ThesaurusEntry::*flag, BSTR* out);

    // All of these are E_UNEXPECTED unless the model is initialized; withDom() also after releaseXMLDOM.
    Application& application();
    Application& withDom();
    Catalog& catalog() { return application().catalog(); }
    Catalog& updated(Update update = &model::updateAll);
    void flush(LazyIndex& index);

    // These two refresh only what they find.
    Ptr<IComponent> componentOf(BSTR nspace);
    Ptr<ITheme> themeOf(BSTR nspace);
    Ptr<NamedObjectSet> sourceElements(SourceElements index, BSTR format);
    Ptr<StringList> allEventHandlers(BSTR eventName);

    template <class Interface>
    HRESULT askComponent(HRESULT (STDMETHODCALLTYPE IComponent::*lookup)(BSTR, Interface**), BSTR baseName,
                         BSTR nspace, Interface** out);
    template <class Index, class Interface>
    HRESULT answerIndex(Index DefinitionIndexes::*index, Interface** out);

    // Outlasts the state when one of its files refuses to be destroyed.
    Application application_{*this, *this};
    Loadable<State> state_;
};

}  // namespace vantrel
