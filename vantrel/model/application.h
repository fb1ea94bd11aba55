// The loaded components and themes, and the catalog that follows their compiles.
#pragma once

#include "vantrel/model/catalog.h"
#include "vantrel/model/loaded_files.h"

namespace vantrel {

// Owns the loaded files and the catalog, and keeps the two in step through private callbacks: a
// compile leads to indexComponent or indexTheme, which call the add methods. The owner and the
// events are held by reference and must outlive the object.
class Application {
public:
    // The owner is given to the files, and its events announce their types and definitions.
    Application(IModel& owner, com::Events<_IModelEvents>& events);

    bool empty() const noexcept { return components_.empty() && themes_.empty(); }
    bool domReleased() const noexcept { return domReleased_; }
    LoadedComponents& components() noexcept { return components_; }
    LoadedThemes& themes() noexcept { return themes_; }
    Catalog& catalog() noexcept { return catalog_; }

    void releaseXMLDOM();
    // The first failure leaves the remaining files loaded.
    void destroy();

private:
    void indexComponent(const Ptr<IComponent>& file, Withdrawal& withdrawal);
    void indexTheme(const Ptr<ITheme>& file, Withdrawal& withdrawal);

    void addRenders(const Ptr<IComponent>& file, Withdrawal& withdrawal);
    void addCustoms(const Ptr<IComponent>& file, Withdrawal& withdrawal);
    void addAccessorySteps(const Ptr<IComponent>& file, Withdrawal& withdrawal);
    void addWizards(const Ptr<IComponent>& file, Withdrawal& withdrawal);
    void addProfiles(const Ptr<IComponent>& file, Withdrawal& withdrawal);
    void addSiteMapFolders(const Ptr<IComponent>& file, Withdrawal& withdrawal);
    // Takes the Withdrawal as const: it adds no undo step and only checks that the file has not
    // been withdrawn.
    void announceSchema(const Ptr<IComponent>& file, const Bstr& nspace, const Withdrawal& withdrawal);
    void addFlows(const Ptr<IComponent>& file, Withdrawal& withdrawal);
    void addDestinationRequirements(const Ptr<IComponent>& file, Withdrawal& withdrawal);

    void addAccessoryGroups(const Ptr<IObjectList>& groups, Withdrawal& withdrawal);
    void addSourceElement(CollectionsByKey<NamedObjectSet>& index, const Bstr& format,
                          const xml::Element& element, Withdrawal& withdrawal) const;

    IModel& owner_;
    com::Events<_IModelEvents>& events_;
    // Declared before the file collections, so it is built before them and outlives them; their
    // callbacks write to it.
    Catalog catalog_;
    LoadedComponents components_;
    LoadedThemes themes_;
    // True from releaseXMLDOM until destroy; meanwhile new profiles and flows are not indexed.
    bool domReleased_ = false;
};

}  // namespace vantrel
