// The four indexes drawn from the element definitions. Reading a definition resolves it, so each index takes
// definitions in only when it is asked for.
#pragma once

#include <array>

#include "vantrel/foundation/collections.h"
#include "vantrel/foundation/dispatch_maps.h"
#include "vantrel/foundation/identity.h"
#include "vantrel/model/site_map_folder.h"
#include "vantrel/model/withdrawal.h"
#include "vantrel/schema/db_table_spec.h"

namespace vantrel {

using Definition = Ptr<IElementDefinition>;

class LazyIndex {
public:
    // For a definition that is new or about to change.
    void queue(const Definition& definition);
    void forget(const Definition& definition);

    // A definition that fails stays pending.
    void flush();

protected:
    ~LazyIndex() = default;

    virtual void add(const Definition& definition) = 0;
    // Also called for a definition that was never added.
    virtual void remove(const Definition&) {}

    void markPending(const Definition& definition) {
        pending_.emplace(com::identity(definition), definition);
    }

private:
    // Keyed by the identity itself, which spares two queries for each comparison.
    std::map<IUnknown*, Definition> pending_;
};

class TocNameIndex final : public LazyIndex {
public:
    StringSet* members() const noexcept { return names_.get(); }
    bool contains(const Bstr& name) const { return counts_.contains(name); }

private:
    void add(const Definition& definition) override;
    void remove(const Definition& definition) override;

    com::Resident<StringSet> names_;
    std::map<Bstr, long> counts_;
    IdentityMap<IElementDefinition, std::vector<Bstr>> counted_;
};

class SqlQueryIndex final : public LazyIndex {
public:
    NamedObjectSet* members() const noexcept { return queries_.get(); }

private:
    void add(const Definition& definition) override;
    void remove(const Definition& definition) override;

    com::Resident<NamedObjectSet> queries_;
    IdentitySet<IElementDefinition> contributors_;
};

// An index of objects that are made on demand, follow their definitions themselves and report when they are
// empty.
template <class Shared, class Events>
class SharedObjectIndex : public LazyIndex {
public:
    NamedObjectSet* members() const noexcept { return objects_.get(); }

protected:
    ~SharedObjectIndex() = default;

    Ptr<Shared> getOrCreate(const Bstr& name);

private:
    struct Entry {
        Ptr<Shared> object;
        com::Connection connection;
    };

    com::Resident<NamedObjectSet> objects_;
    std::map<std::wstring, Entry> entries_;
};

class SiteMapFolderIndex final : public SharedObjectIndex<siteMapFolder, _ISiteMapFolderEvents> {
public:
    void declare(const Ptr<IComponent>& declarer, const Bstr& name, const Bstr& title,
                 Withdrawal& withdrawal);

private:
    void add(const Definition& definition) override;
};

class TableSpecIndex final : public SharedObjectIndex<DBTableSpec, _IDBTableSpecEvents> {
    void add(const Definition& definition) override;
};

class DefinitionIndexes {
public:
    // Follows the definition until it is destroyed.
    void add(const Definition& definition);

    // In the order in which they are flushed.
    std::array<LazyIndex*, 4> all() noexcept {
        return {&tocNames, &sqlQueries, &siteMapFolders, &dbTableSpecs};
    }

    TocNameIndex tocNames;
    SqlQueryIndex sqlQueries;
    SiteMapFolderIndex siteMapFolders;
    TableSpecIndex dbTableSpecs;

private:
    using DefinitionEvent = com::EventOf<_IElementDefinitionEvents>;

    void hear(const DefinitionEvent& event, const Definition& definition);

    std::map<IUnknown*, com::Connection> connections_;
};

}  // namespace vantrel
