#include "vantrel/schema/definition_children.h"

#include "vantrel/schema/action.h"
#include "vantrel/schema/admin_page.h"
#include "vantrel/schema/complex_type.h"
#include "vantrel/schema/db_row_pusher.h"
#include "vantrel/schema/dest_config.h"
#include "vantrel/schema/elem_def_db_table_spec.h"
#include "vantrel/schema/part_loading.h"
#include "vantrel/schema/render.h"
#include "vantrel/schema/sql_query.h"
#include "vantrel/schema/sub_form.h"
#include "vantrel/schema/toc_entry.h"
#include "vantrel/schema/wizard.h"

namespace vantrel {

void DefinitionChildren::readAll(const xml::Element& parent) {
    // The file decides how deep dbDriver elements nest.
    com::requireStack();
    for (const xml::Element& child : parent.children()) handleChild(child);
}

void DefinitionChildren::handleChild(const xml::Element& child) {
    using Self = DefinitionChildren;
    struct Reader {
        std::wstring_view name;
        void (Self::*read)(const xml::Element&);
    };
    static constexpr Reader vocabulary[] = {
        {L"dbDriver", &Self::readAll},
        {L"attribute", &Self::readAttribute},
        {L"type", &Self::readType},
        {L"render", &Self::readRender},
        {L"content", &Self::readContent},
        {L"structContent", &Self::readStructContent},
        {L"subForm", &Self::readSubForm},
        {L"toc", &Self::readToc},
        {L"action", &Self::readAction},
        {L"init", &Self::readInit},
        {L"wizard", &Self::readWizard},
        {L"form", &Self::readForm},
        {L"resourceUse", &Self::readResourceUse},
        {L"adminPage", &Self::readAdminPage},
        {L"sqlQuery", &Self::readSqlQuery},
        {L"destinationConfiguration", &Self::readDestinationConfiguration},
        {L"dbTablePusher", &Self::readTablePusher},
        {L"dbTableSpec", &Self::readTableSpec},
    };

    const xml::Name name = child.name();
    const Reader* reader = std::ranges::find(vocabulary, name.baseName, &Reader::name);
    if (reader == std::end(vocabulary) || name.namespaceURI != ns::component) return otherwise_(child);
    (this->*reader->read)(child);
}

void DefinitionChildren::readAttribute(const xml::Element& child) {
    const auto item =
        loadPart<attribute>(child, get(component_, &IComponent::get_document), ownNamespace(), model_);
    parts_.notice(*item);
    // Owned before it is placed: placing resolves it, and from then on it needs its `destroy`.
    parts_.ownAttributes.emplace_back(item);
    attributes_.putAttribute(item);
}

void DefinitionChildren::readType(const xml::Element& child) {
    parts_.types->insert(child.attribute(L"value"));
}

void DefinitionChildren::readRender(const xml::Element& child) {
    const Ptr<IRender> render = loadPart<Render>(child);
    const Bstr format = get(render, &IRender::get_format);
    if (const std::optional<std::wstring> name = child.optionalAttribute(L"name")) {
        madeOnDemand(parts_.specificRenders[format]).set(*name, render);
    } else {
        parts_.generalRenders[format] = render;
    }
}

DefinitionParts::Content DefinitionChildren::loadContent(const xml::Element& child) const {
    const auto model = loadPart<contentModel>(child, component_, model_);
    return {.model = model, .own = model};
}

void DefinitionChildren::readContent(const xml::Element& child) { parts_.content = loadContent(child); }

void DefinitionChildren::readStructContent(const xml::Element& child) {
    parts_.structContent = loadContent(child);
}

void DefinitionChildren::readSubForm(const xml::Element& child) {
    parts_.subForms->insert(loadPart<SubForm>(child));
}

void DefinitionChildren::readToc(const xml::Element& child) { parts_.addTocEntry(loadPart<TocEntry>(child)); }

void DefinitionChildren::readAction(const xml::Element& child) {
    parts_.actions->insert(loadPart<Action>(child));
}

void DefinitionChildren::readInit(const xml::Element& child) { parts_.inits->insert(child); }

void DefinitionChildren::readWizard(const xml::Element& child) {
    parts_.wizards->insert(loadPart<wizard>(child, component_, model_));
}

void DefinitionChildren::readForm(const xml::Element& child) { parts_.form = child; }

void DefinitionChildren::readResourceUse(const xml::Element& child) {
    madeOnDemand(parts_.serverResourcesUsed).assign(child.attribute(L"name"), child.isTrue(L"included"));
}

void DefinitionChildren::readAdminPage(const xml::Element& child) {
    const auto page = loadPart<AdminPage>(child, ownNamespace());
    madeOnDemand(parts_.adminPages).insert(page);
}

void DefinitionChildren::readSqlQuery(const xml::Element& child) {
    const auto query = loadPart<SQLQuery>(child);
    madeOnDemand(parts_.sqlQueries).set(get(query, &ISQLQuery::get_name), query);
}

void DefinitionChildren::readDestinationConfiguration(const xml::Element& child) {
    parts_.destinationConfigurations->set(child.attribute(L"media"), loadPart<DestConfig>(child));
}

void DefinitionChildren::readTablePusher(const xml::Element& child) {
    const std::optional<std::wstring> table = child.optionalAttribute(L"table");
    if (!table) return;
    for (const xml::Element& row : child.children()) {
        if (!row.is(ns::component, L"dbRowPusher")) continue;
        parts_.addRowPusher(*table, as<IDispatch>(loadPart<DBRowPusher>(row)));
    }
}

void DefinitionChildren::readTableSpec(const xml::Element& child) {
    const auto spec = loadPart<ElemDefDbTableSpec>(child);
    madeOnDemand(parts_.dbTableSpecs).set(get(spec, &IElemDefDbTableSpec::get_name), spec);
}

}  // namespace vantrel
