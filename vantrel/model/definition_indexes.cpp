/*
 * Keeps indexes over element definitions up to date without resolving a definition as soon as it
 * changes. DefinitionIndexes listens to each definition and queues it in the indexes on a change,
 * or makes them forget it on destruction. Queuing takes out the old entries at once and marks the
 * definition as pending; flush later resolves the pending ones and adds them again.
 */
#include "vantrel/model/definition_indexes.h"

namespace vantrel {
namespace {

void resolve(const Definition& definition) { get(definition, &IElementDefinition::get_hasDate); }

}  // namespace

void LazyIndex::queue(const Definition& definition) {
    remove(definition);
    markPending(definition);
}

void LazyIndex::forget(const Definition& definition) {
    // Removal comes first because SqlQueryIndex::remove marks its contributors as pending, this
    // definition among them. In the other order it would stay queued after its end.
    remove(definition);
    pending_.extract(com::identity(definition));
}

void LazyIndex::flush() {
    // Resolving one definition may queue, destroy or, through the host, even index any other.
    for (const auto& [key, definition] : std::map(pending_)) {
        if (pending_.contains(key)) resolve(definition);
    }
    while (!pending_.empty()) {
        // A copy of the entry, which keeps the definition alive even if resolving it takes it out
        // of the queue.
        const auto [key, definition] = *pending_.begin();
        resolve(definition);
        // Resolving may have made the index forget this definition, and then it must not be added.
        if (!pending_.contains(key)) continue;
        add(definition);
        pending_.erase(key);
    }
}

void TocNameIndex::add(const Definition& definition) {
    for (const auto& entry : objectsOf<ITocEntry>(get(definition, &IElementDefinition::get_tocs))) {
        const Bstr name = get(entry.value, &ITocEntry::get_name);
        // Remembers what was counted, so that remove takes back the same names even if the
        // definition has changed since.
        counted_[definition].push_back(name);
        // A name used by two definitions counts 2 and is listed once; it leaves the list when the
        // second of them goes.
        if (++counts_[name] == 1) names_->insert(name);
    }
}

void TocNameIndex::remove(const Definition& definition) {
    const auto counted = counted_.extract(definition);
    if (!counted) return;
    for (const Bstr& name : counted.mapped()) {
        if (--counts_[name] > 0) continue;
        counts_.erase(name);
        names_->erase(name);
    }
}

void SqlQueryIndex::add(const Definition& definition) {
    const Ptr<INamedObjectSet> queries = get(definition, &IElementDefinition::get_sqlQueries);
    if (!queries) return;
    contributors_.insert(definition);
    for (const auto& [name, query] : objectsOf(queries)) queries_->set(name, query);
}

// Its queries may hide others of the same name, so the index is built anew.
void SqlQueryIndex::remove(const Definition& definition) {
    if (!contributors_.contains(definition)) return;
    queries_->eraseAll();
    // The removed definition is marked too: queue wants it pending anyway, and forget takes it out
    // afterwards.
    for (const Definition& contributor : std::exchange(contributors_, {})) markPending(contributor);
}

template <class Shared, class Events>
Ptr<Shared> SharedObjectIndex<Shared, Events>::getOrCreate(const Bstr& name) {
    if (const auto found = entries_.find(name.str()); found != entries_.end()) return found->second.object;
    Ptr<Shared> object = make<Shared>();
    call(object, &Shared::initialize, name);
    const auto onEmpty = [this, name](const com::Event&) {
        objects_->erase(name);
        // The entry leaves the map before its object and connection are released, so that code run
        // by the release finds the map consistent.
        entries_.extract(name.str());
    };
    entries_.emplace(name, Entry{object, com::listen<Events>(object, onEmpty)});
    objects_->set(name, object);
    return object;
}

void SiteMapFolderIndex::declare(const Ptr<IComponent>& declarer, const Bstr& name, const Bstr& title,
                                 Withdrawal& withdrawal) {
    const Ptr<ISiteMapFolderConstruct> folder = getOrCreate(name);
    call(folder, &ISiteMapFolderConstruct::addComponentRef, declarer, title);
    // Captures the folder and not its name, so the reference is taken back from the very folder
    // that received it.
    withdrawal.add(
        [folder, declarer] { call(folder, &ISiteMapFolderConstruct::removeComponentRef, declarer); });
}

void SiteMapFolderIndex::add(const Definition& definition) {
    if (const auto name = get(definition, &IElementDefinition::get_siteMapFolder).optionalString()) {
        call(getOrCreate(*name), &ISiteMapFolderConstruct::addElementRef, definition);
    }
}

void TableSpecIndex::add(const Definition& definition) {
    for (const auto& table : objectsOf(get(definition, &IElementDefinition::get_dbTableSpecs))) {
        call(getOrCreate(table.name), &IDBTableSpecConstruct::addElementRef, definition);
    }
}

void DefinitionIndexes::add(const Definition& definition) {
    // The handler captures a plain pointer, so it does not itself hold a reference to the
    // definition. The map keeps one connection for each identity.
    connections_[com::identity(definition)] = com::listen<_IElementDefinitionEvents>(
        definition, [this, source = definition.get()](const DefinitionEvent& event) { hear(event, source); });
    for (LazyIndex* index : all()) index->queue(definition);
}

void DefinitionIndexes::hear(const DefinitionEvent& event, const Definition& definition) {
    event.on(ElementDefinitionEvents::onBeforeElementDefinitionChange, [&] {
        for (LazyIndex* index : all()) index->queue(definition);
    });
    event.on(ElementDefinitionEvents::onBeforeElementDefinitionDestroy, [&] {
        for (LazyIndex* index : all()) index->forget(definition);
        connections_.extract(com::identity(definition));
    });
}

}  // namespace vantrel
