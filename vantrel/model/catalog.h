// Everything that the compiled components and themes declare, indexed for the model's lookups.
#pragma once

#include "vantrel/model/declaration_indexes.h"
#include "vantrel/model/definition_indexes.h"

namespace vantrel {

// The collections that live as long as the model are residents, so they do not keep the server loaded.
struct Catalog {
    com::Resident<NamedObjectSet> components;
    ThemeIndex themes;
    LatestByKey<Bstr, ITheme> themesByNamespace;
    LatestByKey<Bstr, ICustom> customs;
    // By format and name.
    LatestByKey<std::pair<Bstr, Bstr>, IAccessoryGroup> accessoryGroups;
    CollectionsByKey<StringList> accessorySteps;
    CollectionsByKey<NamedObjectSet> renders;
    CollectionsByKey<NamedObjectSet> profiles;
    CollectionsByKey<NamedObjectSet> flows;
    CollectionsByKey<ObjectSet> destinationRequirements;
    WizardIndex wizards;
    DefinitionIndexes definitions;
};

}  // namespace vantrel
