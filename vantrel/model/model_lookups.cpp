#include "vantrel/model/model.h"

namespace vantrel {

HRESULT model::loadComponents(BSTR, VARIANT_BOOL) { return E_NOTIMPL; }
HRESULT model::loadComponent(BSTR) { return E_NOTIMPL; }
HRESULT model::loadTheme(BSTR) { return E_NOTIMPL; }
HRESULT model::releaseXMLDOM() { return E_NOTIMPL; }
HRESULT model::updateAll(VARIANT_BOOL) { return E_NOTIMPL; }
HRESULT model::updateAllComponents(VARIANT_BOOL) { return E_NOTIMPL; }
HRESULT model::updateAllThemes(VARIANT_BOOL) { return E_NOTIMPL; }
HRESULT model::get_components(INamedObjectSet**) { return E_NOTIMPL; }
HRESULT model::getComponent(BSTR, IComponent**) { return E_NOTIMPL; }
HRESULT model::getAllComponentNamespaces(IStringSet**) { return E_NOTIMPL; }
HRESULT model::getSimpleTypeByName(BSTR, BSTR, ISimpleType**) { return E_NOTIMPL; }
HRESULT model::getComplexTypeByName(BSTR, BSTR, IComplexType**) { return E_NOTIMPL; }
HRESULT model::getDefinitionByName(BSTR, BSTR, IElementDefinition**) { return E_NOTIMPL; }
HRESULT model::getDefinition(IXMLDOMNode*, IElementDefinition**) { return E_NOTIMPL; }
HRESULT model::makeSimpleType(IXMLDOMElement*, ISimpleType**) { return E_NOTIMPL; }
HRESULT model::get_themes(INamedObjectSet**) { return E_NOTIMPL; }
HRESULT model::getTheme(BSTR, BSTR, ITheme**) { return E_NOTIMPL; }
HRESULT model::getThemes(BSTR, INamedObjectSet**) { return E_NOTIMPL; }
HRESULT model::getThemeByNamespace(BSTR, ITheme**) { return E_NOTIMPL; }
HRESULT model::getFirstTheme(BSTR, ITheme**) { return E_NOTIMPL; }
HRESULT model::getAccessoryByName(BSTR, BSTR, BSTR, IAccessory**) { return E_NOTIMPL; }
HRESULT model::getAccessoryGroupByName(BSTR, BSTR, IAccessoryGroup**) { return E_NOTIMPL; }
HRESULT model::getAccessorySteps(BSTR, IStringList**) { return E_NOTIMPL; }
HRESULT model::fillAccessorySetFromSteps(BSTR, IObjectSetConstruct*) { return E_NOTIMPL; }
HRESULT model::getRender(BSTR, BSTR, IRender**) { return E_NOTIMPL; }
HRESULT model::getRenders(BSTR, INamedObjectSet**) { return E_NOTIMPL; }
HRESULT model::getProfile(BSTR, BSTR, IXMLDOMElement**) { return E_NOTIMPL; }
HRESULT model::getProfiles(BSTR, INamedObjectSet**) { return E_NOTIMPL; }
HRESULT model::getFlow(BSTR, BSTR, IXMLDOMElement**) { return E_NOTIMPL; }
HRESULT model::getFlows(BSTR, INamedObjectSet**) { return E_NOTIMPL; }
HRESULT model::getCustom(BSTR, ICustom**) { return E_NOTIMPL; }
HRESULT model::get_wizards(INamedObjectSet**) { return E_NOTIMPL; }
HRESULT model::getDestinationRequirements(BSTR, IObjectSet**) { return E_NOTIMPL; }
HRESULT model::getEvolutions(IObjectList**) { return E_NOTIMPL; }
HRESULT model::getServerResources(IObjectList**) { return E_NOTIMPL; }
HRESULT model::getEventHandlers(VARIANT, BSTR, IStringList**) { return E_NOTIMPL; }
HRESULT model::get_tocNames(IStringSet**) { return E_NOTIMPL; }
HRESULT model::hasToc(BSTR, LONG*) { return E_NOTIMPL; }
HRESULT model::get_sqlQueries(INamedObjectSet**) { return E_NOTIMPL; }
HRESULT model::get_siteMapFolders(INamedObjectSet**) { return E_NOTIMPL; }
HRESULT model::get_dbTableSpecs(INamedObjectSet**) { return E_NOTIMPL; }

}  // namespace vantrel
