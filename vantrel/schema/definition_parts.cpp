#include "vantrel/schema/definition_parts.h"

#include "vantrel/foundation/model_access.h"
#include "vantrel/schema/part_loading.h"

namespace vantrel {
namespace {

template <class Collection>
void merge(Collection& into, const Ptr<Collection>& from) {
    com::check(into.merge(from.get()));
}

// A caller that asks a set for an unknown name leaves an empty member in it, which is nothing to pass on.
template <class Interface = IDispatch>
std::vector<Member<Ptr<Interface>>> partsOf(const Ptr<NamedObjectSet>& set) {
    auto members = objectsOf<Interface>(set);
    std::erase_if(members, [](const auto& member) { return !member.value; });
    return members;
}

std::vector<Ptr<IRender>> rendersOf(const DefinitionParts& parts) {
    std::vector<Ptr<IRender>> renders;
    for (const auto& [format, render] : parts.generalRenders) renders.push_back(render);
    for (const auto& [format, named] : parts.specificRenders) {
        for (const auto& [name, render] : partsOf<IRender>(named)) renders.push_back(render);
    }
    return renders;
}

}  // namespace

DefinitionParts::~DefinitionParts() {
    guard([&] { destroyOwn(); });
}

void DefinitionParts::reset() {
    attributes.clear();
    destroyOwn();
    content = structContent = {};
    generalRenders.clear();
    specificRenders.clear();
    types->eraseAll();
    for (const auto& list : {subForms, actions, inits, wizards}) list->eraseAll();
    for (const auto& set : {tocs, destinationConfigurations}) set->eraseAll();
    serverResourcesUsed = nullptr;
    adminPages = nullptr;
    sqlQueries = dbRowPushers = dbTableSpecs = nullptr;
    form = nullptr;
    hasZone = hasTocEntry = false;
}

void DefinitionParts::inherit(const DefinitionParts& base) {
    for (const Ptr<attribute>& item : base.attributes.items()) {
        attributes.append(item);
        notice(*item);
    }
    merge(*types, base.types);
    merge(*subForms, base.subForms);
    form = base.form;
    for (const auto& [name, entry] : partsOf<ITocEntry>(base.tocs)) addTocEntry(entry);
    merge(*destinationConfigurations, base.destinationConfigurations);
    merge(*actions, base.actions);
    for (const auto& [name, included] : membersOf(base.serverResourcesUsed)) {
        madeOnDemand(serverResourcesUsed).assign(name, included.toBool());
    }
    if (base.adminPages) merge(madeOnDemand(adminPages), base.adminPages);
    if (base.sqlQueries) merge(madeOnDemand(sqlQueries), base.sqlQueries);
    for (const auto& [table, pushers] : partsOf<IObjectList>(base.dbRowPushers)) {
        for (const Ptr<IDispatch>& pusher : itemsOf(pushers)) addRowPusher(table, pusher);
    }
    content.model = base.content.model;
    structContent.model = base.structContent.model;
}

void DefinitionParts::notice(const attribute& item) { hasZone |= baseNameOf(item.name()) == L"zone"; }

void DefinitionParts::addTocEntry(const Ptr<ITocEntry>& entry) {
    tocs->set(get(entry, &ITocEntry::get_name), entry);
    hasTocEntry = true;
}

void DefinitionParts::addRowPusher(std::wstring_view table, const Ptr<IDispatch>& pusher) {
    NamedObjectSet& tables = madeOnDemand(dbRowPushers);
    if (!tables.find<IObjectListConstruct>(table)) tables.set(table, make<ObjectList>());
    call(tables.find(table), &IObjectListConstruct::add, pusher);
}

// Each part may run host code, so every loop below walks a copy.
void DefinitionParts::realizeAll() {
    for (const Ptr<attribute>& item : std::vector(attributes.items())) item->ensureResolved();
    for (const Ptr<IContentModel>& model : {content.model, structContent.model}) {
        if (model) get(model, &IContentModel::get_contextElements);
    }
    for (const auto& item : itemsOf(wizards)) call(item, &IWizardConstruct::realizeAll);
}

void DefinitionParts::releaseXMLDOM(IQorDocument* temporary) {
    for (const auto& item : std::vector(ownAttributes)) call(item, &IAttributeConstruct::releaseXMLDOM);
    for (const auto& render : rendersOf(*this)) call(render, &IRenderConstruct::releaseXMLDOM);
    for (const auto& model : {content.own, structContent.own}) {
        if (model) call(model, &IContentModelConstruct::releaseXMLDOM);
    }
    for (const auto& item : itemsOf(wizards)) call(item, &IWizardConstruct::releaseXMLDOM, temporary);

    require(temporary, E_INVALIDARG);
    LONG position = 0;
    for (const xml::Element init : itemsOf<IXMLDOMElement>(inits)) {
        get(inits, &IObjectListConstruct::replaceAt, position++, copyToTemporaryDocument(init, temporary));
    }
    if (const xml::Element original = form) form = copyToTemporaryDocument(original, temporary);
    for (const auto& item : itemsOf(subForms)) call(item, &ISubFormConstruct::releaseXMLDOM, temporary);
}

void DefinitionParts::destroyOwn() {
    for (const auto& item : std::exchange(ownAttributes, {})) call(item, &IAttributeConstruct::destroy);
    for (Content* slot : {&content, &structContent}) {
        if (const auto model = std::exchange(slot->own, nullptr))
            call(model, &IContentModelConstruct::destroy);
    }
}

}  // namespace vantrel
