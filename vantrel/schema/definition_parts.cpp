#include "vantrel/schema/definition_parts.h"

#include "vantrel/foundation/model_access.h"
#include "vantrel/schema/part_loading.h"

namespace vantrel {
namespace {

template <class Collection>
void merge(Collection& into, const Ptr<Collection>& from) {
    com::check(into.merge(from.get()));
}

std::vector<Ptr<IRender>> rendersOf(const DefinitionParts& parts) {
    std::vector<Ptr<IRender>> renders;
    for (const auto& [format, render] : parts.generalRenders) renders.push_back(render);
    for (const auto& [format, named] : parts.specificRenders) {
        for (const auto& [name, render] : objectsOf<IRender>(named)) renders.push_back(render);
    }
    return renders;
}

}  // namespace

DefinitionParts::~DefinitionParts() {
    // A destructor has nobody to report to.
    ignoreFailure([&] { destroyOwn(); });
}

void DefinitionParts::reset() {
    destroyOwnContent();
    content = structContent = {};
    attributes.clear();
    destroyOwnAttributes();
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
    for (const auto& [name, entry] : objectsOf<ITocEntry>(base.tocs)) addTocEntry(entry);
    merge(*destinationConfigurations, base.destinationConfigurations);
    merge(*actions, base.actions);
    for (const auto& [name, included] : membersOf(base.serverResourcesUsed)) {
        madeOnDemand(serverResourcesUsed).assign(name, included.toBool());
    }
    if (base.adminPages) merge(madeOnDemand(adminPages), base.adminPages);
    if (base.sqlQueries) merge(madeOnDemand(sqlQueries), base.sqlQueries);
    for (const auto& [table, pushers] : objectsOf<IObjectList>(base.dbRowPushers)) {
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
    listNamed<ObjectList>(madeOnDemand(dbRowPushers), table)->insert(pusher);
}

// Each part may run host code, so every loop below walks a copy.
void DefinitionParts::realizeAll() {
    for (const Ptr<attribute>& item : std::vector(attributes.items())) item->realize();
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
    destroyOwnAttributes();
    destroyOwnContent();
}

void DefinitionParts::destroyOwnAttributes() {
    for (const auto& item : std::exchange(ownAttributes, {})) call(item, &IAttributeConstruct::destroy);
}

void DefinitionParts::destroyOwnContent() {
    for (Content* slot : {&content, &structContent}) {
        const auto model = std::exchange(slot->own, nullptr);
        if (model) call(model, &IContentModelConstruct::destroy);
    }
}

}  // namespace vantrel
