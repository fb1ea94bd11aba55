/*
 * Describes the COM server as a constant table with one row per class, and a function that hands
 * the table out under the server's name. A row gives the class ID, name and threading model, and
 * may end with a creator. Only ObjectSet, ElemDefDbTableSpec and model have one: the first two can
 * be aggregated, the last is made as a singleton. A new class needs a row here, and a creator only
 * if hosts are to make it directly.
 */
#include "platform/com/server.h"
#include "vantrel/foundation/collections.h"
#include "vantrel/model/model.h"
#include "vantrel/schema/elem_def_db_table_spec.h"

namespace vantrel {
namespace {

using enum com::Threading;

// Every class is registered; only those with a creator can be made from outside.
const com::ClassInfo classes[] = {
    {CLSID_ObjectList, L"ObjectList", apartment},
    {CLSID_ObjectSet, L"ObjectSet", apartment, com::createAggregatable<ObjectSet>},
    {CLSID_StringList, L"StringList", apartment},
    {CLSID_StringSet, L"StringSet", both},
    {CLSID_NamedObjectSet, L"NamedObjectSet", both},
    {CLSID_BoolPropertiesMap, L"BoolPropertiesMap", both},
    {CLSID_SimpleType, L"SimpleType", both},
    {CLSID_Accessory, L"Accessory", both},
    {CLSID_attribute, L"attribute", both},
    {CLSID_Option, L"Option", both},
    {CLSID_ComplexType, L"ComplexType", apartment},
    {CLSID_contentModel, L"contentModel", apartment},
    {CLSID_ElementCall, L"ElementCall", apartment},
    {CLSID_EventHandlersHolder, L"EventHandlersHolder", apartment},
    {CLSID_Method, L"Method", apartment},
    {CLSID_wizard, L"wizard", apartment},
    {CLSID_Render, L"Render", apartment},
    {CLSID_Action, L"Action", apartment},
    {CLSID_AdminPage, L"AdminPage", apartment},
    {CLSID_SubForm, L"SubForm", apartment},
    {CLSID_TocEntry, L"TocEntry", apartment},
    {CLSID_DestConfig, L"DestConfig", apartment},
    {CLSID_ElementName, L"ElementName", apartment},
    {CLSID_ElementDefinition, L"ElementDefinition", apartment},
    {CLSID_SQLQuery, L"SQLQuery", apartment},
    {CLSID_DBColSpec, L"DBColSpec", apartment},
    {CLSID_ElemDefDbTableSpec, L"ElemDefDbTableSpec", apartment, com::createAggregatable<ElemDefDbTableSpec>},
    {CLSID_DBRowPusher, L"DBRowPusher", apartment},
    {CLSID_DBTableSpec, L"DBTableSpec", apartment},
    {CLSID_Custom, L"Custom", apartment},
    {CLSID_DestRequirment, L"DestRequirment", apartment},
    {CLSID_ServerResource, L"ServerResource", apartment},
    {CLSID_Evolution, L"Evolution", apartment},
    {CLSID_component, L"component", apartment},
    {CLSID_AccessoryGroup, L"AccessoryGroup", apartment},
    {CLSID_AccessoryGroupItem, L"AccessoryGroupItem", apartment},
    {CLSID_AccessoriesCache, L"AccessoriesCache", apartment},
    {CLSID_theme, L"theme", apartment},
    {CLSID_PageTemplate, L"PageTemplate", apartment},
    {CLSID_copySample, L"copySample", apartment},
    {CLSID_SimpleCopyOperation, L"SimpleCopyOperation", apartment},
    {CLSID_document, L"document", apartment},
    {CLSID_docManager, L"docManager", apartment},
    {CLSID_model, L"model", apartment, com::createSingleton<model>},
    {CLSID_siteMapFolder, L"siteMapFolder", apartment},
};

}  // namespace
}  // namespace vantrel

// This defines a function of the com namespace from outside it, so its declaration must come from
// an included header. The return type stands before the qualified name and must be spelled
// com::Server, while the body is looked up within com and can say Server alone.
const com::Server& com::server() {
    // Built on the first call and kept until the program ends, so the reference stays valid and
    // later calls get the same object.
    static const Server description{L"Vantrel", vantrel::classes};
    return description;
}
