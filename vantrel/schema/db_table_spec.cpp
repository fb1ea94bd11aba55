#include "vantrel/schema/db_table_spec.h"

namespace vantrel {
namespace {

Ptr<IElemDefDbTableSpec> declarationIn(const Ptr<IElementDefinition>& definition, const std::wstring& table) {
    const Ptr<INamedObjectSet> tables = get(definition, &IElementDefinition::get_dbTableSpecs);
    return tables ? as<IElemDefDbTableSpec>(get(tables, &INamedObjectSetConstruct::getAt, table)) : nullptr;
}

}  // namespace

HRESULT DBTableSpec::get_columns(INamedObjectSet** out) {
    return guard([&] { return ensureSpec()->get_columns(out); });
}

HRESULT DBTableSpec::get_versionString(BSTR* out) {
    return guard([&] { return ensureSpec()->get_versionString(out); });
}

HRESULT DBTableSpec::get_updateModel(BSTR* out) {
    return guard([&] { return ensureSpec()->get_updateModel(out); });
}

HRESULT DBTableSpec::initialize(BSTR name) {
    return guard([&] {
        state_.requireUnloaded();
        state_.load().name = com::view(name);
    });
}

HRESULT DBTableSpec::addElementRef(IElementDefinition* definition) {
    return guard([&] {
        state_->specChosen = false;
        require(definition, E_INVALIDARG);
        // A definition that changes is added again by the model, if it still declares the table.
        com::Connection connection = com::listen<_IElementDefinitionEvents>(
            definition, this, [this](const com::EventOf<_IElementDefinitionEvents>& event) {
                const auto changed = [this](const Ptr<IElementDefinition>& which) {
                    onDefinitionChange(which);
                };
                event.on(ElementDefinitionEvents::onBeforeElementDefinitionChange, changed);
                event.on(ElementDefinitionEvents::onBeforeElementDefinitionDestroy, changed);
            });
        state_->definitionRefs.insert_or_assign(definition, std::move(connection));
    });
}

Ptr<IElemDefDbTableSpec> DBTableSpec::ensureSpec() {
    State& state = *state_;
    if (!std::exchange(state.specChosen, true)) {
        state.chosenSpec = nullptr;
        if (!state.definitionRefs.empty()) {
            state.chosenSpec = declarationIn(state.definitionRefs.begin()->first, state.name);
        }
    }
    require(state.chosenSpec, E_UNEXPECTED);
    return state.chosenSpec;
}

void DBTableSpec::onDefinitionChange(const Ptr<IElementDefinition>& definition) {
    State& state = *state_;
    if (!state.definitionRefs.extract(definition)) return;
    state.specChosen = false;
    if (state.definitionRefs.empty()) fire(DBTableSpecEvents::onDBTableSpecEmpty, state.name);
}

}  // namespace vantrel
