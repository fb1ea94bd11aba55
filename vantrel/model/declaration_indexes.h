// The shapes of index for what components and themes declare. Each addition notes how it is taken back.
#pragma once

#include <set>

#include "vantrel/foundation/collections.h"
#include "vantrel/foundation/dispatch_maps.h"
#include "vantrel/model/withdrawal.h"

namespace vantrel {

// The last object added under a key wins, and only its own withdrawal takes it out.
template <class Key, class Interface>
class LatestByKey {
public:
    Ptr<Interface> find(const Key& key) const {
        const auto found = objects_.find(key);
        return found == objects_.end() ? nullptr : found->second;
    }

    void add(const Key& key, const Ptr<Interface>& object, Withdrawal& withdrawal) {
        objects_[key] = object;
        withdrawal.add([this, key, object] {
            if (find(key) == object) objects_.erase(key);
        });
    }

private:
    std::map<Key, Ptr<Interface>> objects_;
};

// One live collection for each format or medium; it goes with its last item.
template <class Collection>
class CollectionsByKey {
public:
    Ptr<Collection> find(const Bstr& key) const {
        const auto found = collections_.find(key);
        return found == collections_.end() ? nullptr : found->second;
    }

    template <class Item>
    void add(const Bstr& key, const Item& item, Withdrawal& withdrawal) {
        ensure(key).insert(item);
        eraseLater(key, item, withdrawal);
    }

    // For named sets. The withdrawal goes by the name, whoever has put an object there since.
    template <com::ObjectPointer Source>
    void add(const Bstr& key, const Bstr& name, const Source& object, Withdrawal& withdrawal) {
        ensure(key).set(name, object);
        eraseLater(key, name, withdrawal);
    }

    void clear() { std::exchange(collections_, {}); }

private:
    Collection& ensure(const Bstr& key) {
        if (!collections_.contains(key)) collections_.emplace(key, make<Collection>());
        return *collections_.at(key);
    }

    template <class Item>
    void eraseLater(const Bstr& key, const Item& item, Withdrawal& withdrawal) {
        withdrawal.add([this, key, item] {
            const Ptr<Collection> collection = find(key);
            if (!collection) return;
            collection->erase(item);
            if (collection->empty()) collections_.erase(key);
        });
    }

    std::map<Bstr, Ptr<Collection>> collections_;
};

// Themes by format and name, as sets within a set.
class ThemeIndex {
public:
    NamedObjectSet* formats() const noexcept { return formats_.get(); }
    Ptr<NamedObjectSet> ofFormat(std::wstring_view format) const;
    Ptr<ITheme> find(std::wstring_view format, std::wstring_view name) const;

    void add(const Bstr& format, const Bstr& name, const Ptr<ITheme>& added, Withdrawal& withdrawal);

private:
    com::Resident<NamedObjectSet> formats_;
};

// Of the wizards of one name the one of highest priority is active, and hides the others until it goes.
class WizardIndex {
public:
    NamedObjectSet* active() const noexcept { return active_.get(); }

    void add(const Ptr<IWizard>& added, Withdrawal& withdrawal);

private:
    struct Candidate {
        LONG priority;
        Ptr<IWizard> object;

        // The best comes first.
        bool operator<(const Candidate& other) const noexcept;
    };

    struct Rivals {
        Candidate active;
        std::set<Candidate> shadowed;
    };

    void remove(const std::wstring& name, const Candidate& removed);

    com::Resident<NamedObjectSet> active_;
    std::map<std::wstring, Rivals> byName_;
};

}  // namespace vantrel
