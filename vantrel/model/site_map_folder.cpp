/*
 * Keeps track of who still uses a folder, through a count of component references and a connection
 * to each definition in it. When the last component leaves or a definition raises an event,
 * checkEmpty tests both and tells the listeners once nothing is left. The name has to be set by
 * initialize first, because the other methods work on the loaded state.
 */
#include "vantrel/model/site_map_folder.h"

namespace vantrel {
HRESULT siteMapFolder::initialize(BSTR name) {
    return guard([&] {
        state_.requireUnloaded();
        state_.load({.name = Bstr(name).str(), .elements = make<StringSet>()});
    });
}

HRESULT siteMapFolder::addElementRef(IElementDefinition* definition) {
    return guard([&] {
        State& state = *state_;
        // Kept for the removal: the namespace may get its prefix in between.
        const Bstr prefixedName = get(definition, &IElementDefinition::get_prefixedName);
        state.elements->insert(prefixedName);
        // A definition that changes is added again by the model, if it still names the folder.
        state.definitions[definition] = com::listen<_IElementDefinitionEvents>(
            definition, this, [this, definition, prefixedName](const com::Event&) {
                onDefinitionGone(definition, prefixedName);
            });
    });
}

HRESULT siteMapFolder::addComponentRef(IComponent*, BSTR title) {
    return guard([&] {
        // The latest component to be added decides the title.
        state_->title = com::view(title);
        ++state_->componentRefCount;
    });
}

HRESULT siteMapFolder::removeComponentRef(IComponent*) {
    return guard([&] {
        // An unmatched removal is ignored at zero. Going from 2 to 1 changes nothing more, and
        // only the step from 1 to 0 clears the title.
        if (state_->componentRefCount == 0 || --state_->componentRefCount > 0) return;
        state_->title.clear();
        checkEmpty();
    });
}

void siteMapFolder::onDefinitionGone(IElementDefinition* definition, const Bstr& prefixedName) {
    state_->elements->erase(prefixedName);
    state_->definitions.extract(definition);
    checkEmpty();
}

void siteMapFolder::checkEmpty() {
    if (state_->componentRefCount == 0 && state_->definitions.empty())
        fire(SiteMapFolderEvents::onSiteMapFolderEmpty, self());
}

}  // namespace vantrel
