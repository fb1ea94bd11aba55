#include "vantrel/schema/elem_def_db_table_spec.h"

#include "vantrel/schema/db_col_spec.h"
#include "vantrel/schema/part_loading.h"

namespace vantrel {
namespace {

void addColumn(Ptr<NamedObjectSet>& columns, const xml::Element& element) {
    const Ptr<IDBColSpec> column = loadPart<DBColSpec>(element);
    madeOnDemand(columns).set(get(column, &IDBColSpec::get_name), column);
}

Ptr<NamedObjectSet> readColumns(const xml::Element& table) {
    Ptr<NamedObjectSet> columns;
    for (const xml::Element& child : table.children()) {
        if (child.is(ns::component, L"dbColSpec")) addColumn(columns, child);
    }
    return columns;
}

}  // namespace

HRESULT ElemDefDbTableSpec::loadXML(IXMLDOMElement* source) {
    return loadOnce(state_, source, [&](const xml::Element& element) {
        state_.load({.name = element.attribute(L"name"),
                     .version = element.attribute(L"version"),
                     .updateModel = element.attribute(L"updateModel"),
                     .columns = readColumns(element)});
    });
}

}  // namespace vantrel
