// The members of the model that read its catalog. Finding nothing is a null answer, not a failure.
#include "vantrel/model/model.h"
#include "vantrel/schema/event_handlers.h"
#include "vantrel/schema/part_loading.h"
#include "vantrel/schema/simple_type.h"

namespace vantrel {
namespace {

// The theme that the others of its format draw on; it cannot be chosen itself.
constexpr std::wstring_view sharedTheme = L"shared";

// For the lookups that refuse a null out pointer before all else.
template <class Out, class Body>
HRESULT answerChecked(Out* out, Body&& body) noexcept {
    // For a null out the body never runs, so such a call brings nothing up to date.
    return out ? answer(out, std::forward<Body>(body)) : E_INVALIDARG;
}

// Searches again afterwards, since a recompile may file the component or theme under another key.
template <class Search>
auto refreshed(Search search) {
    // The search runs twice, so it has to look in the catalog afresh each time and must not carry
    // over a result. If the first run finds nothing, that null is the answer and nothing is
    // updated.
    auto file = search();
    if (!file) return file;
    // A failed update ends the lookup here, so the caller gets the failure and not the stale
    // object.
    com::check(file->update(VARIANT_FALSE));
    // This may be null or another object than the first, when the update has changed what is filed
    // under the key.
    return search();
}

Ptr<IDispatch> memberOf(const Ptr<NamedObjectSet>& set, BSTR name) {
    // A null set means that the format has no entry in the index, which counts the same as a name
    // that is not found.
    return set ? set->find(com::view(name)) : nullptr;
}

// The empty set is made for this one call and is not filed in the catalog, so it does not fill up
// when the format gets members later.
Ptr<NamedObjectSet> orEmpty(const Ptr<NamedObjectSet>& set) { return set ? set : make<NamedObjectSet>(); }

// Scripts say "nobody" with a null object, a null string or a zero as well.
bool isNobody(const Variant& value) { return value.isNull() || (!value.isEmpty() && value.lVal == 0); }

// An object that can answer for its handlers itself is used as it is. Failing that, an XML element
// gets a holder of its own, loaded from it for this question. A value that is no object, or an
// object of neither kind, is E_INVALIDARG.
Ptr<IEventHandlersHolder> holderOf(const Variant& owner) {
    require(owner.vt == VT_DISPATCH, E_INVALIDARG);
    if (auto holder = owner.tryObject<IEventHandlersHolder>()) return holder;
    const xml::Element element = owner.tryObject<IXMLDOMElement>();
    require(element, E_INVALIDARG);
    return loadPart<EventHandlersHolder>(element);
}

}  // namespace

// Updates just the component it finds, whereas the lookups that list or merge components go
// through updateAllComponents.
Ptr<IComponent> model::componentOf(BSTR nspace) {
    return refreshed([&] { return catalog().components->find<IComponent>(com::view(nspace)); });
}

HRESULT model::get_components(INamedObjectSet** out) {
    return answer(out, [&] { return updated(&model::updateAllComponents).components.get(); });
}

HRESULT model::getComponent(BSTR nspace, IComponent** out) {
    // Cleared before the search, so that a lookup that fails cannot leave an old pointer with the
    // caller.
    if (out) *out = nullptr;
    return answer(out, [&] { return componentOf(nspace); });
}

HRESULT model::getAllComponentNamespaces(IStringSet** out) {
    // Tested here to give E_UNEXPECTED for a null out, before any component is updated.
    if (!out) return E_UNEXPECTED;
    return answer(out, [&] {
        auto namespaces = make<StringSet>();
        // The set of components is keyed by namespace, so the member names are the answer and the
        // components themselves are not asked.
        for (const auto& member : membersOf(updated(&model::updateAllComponents).components.get())) {
            namespaces->insert(member.name);
        }
        return namespaces;
    });
}

// The common path of the three lookups by name below. They differ in the IComponent method they
// pass as lookup, which is asked once componentOf has found and updated the owner. An unknown
// namespace gives null without a call to lookup.
template <class Interface>
HRESULT model::askComponent(HRESULT (STDMETHODCALLTYPE IComponent::*lookup)(BSTR, Interface**), BSTR baseName,
                            BSTR nspace, Interface** out) {
    return answer(out, [&] {
        const Ptr<IComponent> owner = componentOf(nspace);
        return owner ? get(owner, lookup, baseName) : nullptr;
    });
}

HRESULT model::getSimpleTypeByName(BSTR baseName, BSTR nspace, ISimpleType** out) {
    return askComponent(&IComponent::getSimpleType, baseName, nspace, out);
}

HRESULT model::getComplexTypeByName(BSTR baseName, BSTR nspace, IComplexType** out) {
    return askComponent(&IComponent::getComplexType, baseName, nspace, out);
}

HRESULT model::getDefinitionByName(BSTR baseName, BSTR nspace, IElementDefinition** out) {
    return askComponent(&IComponent::getElementDefinition, baseName, nspace, out);
}

// Takes the base name and namespace of an element as the key and passes them to
// getDefinitionByName. A node that is not an element, such as a text node, gives null.
HRESULT model::getDefinition(IXMLDOMNode* node, IElementDefinition** out) {
    return answer(out, [&] {
        // Comes before the look at the node, so a model that is not initialized fails even for a
        // node that would give null.
        requireInitialized();
        const xml::Element element = tryAs<IXMLDOMElement>(node);
        return element ? get(this, &IModel::getDefinitionByName, element.baseName(), element.namespaceURI())
                       : nullptr;
    });
}

// Builds a simple type straight from an XML element, without filing it in the catalog. The element
// must belong to a document that the document manager knows, since the type is loaded with that
// document and with the namespace on its root.
HRESULT model::makeSimpleType(IXMLDOMElement* source, ISimpleType** out) {
    return answer(out, [&] {
        const Ptr<IQorDocument> owner = get(documents(), &IDocManager::getDocumentFromNode, source);
        require(owner, E_UNEXPECTED);
        // A root without the attribute is allowed, and the type is then loaded with an empty
        // namespace.
        const auto nspace = xml::rootOf(owner).optionalAttribute(L"namespace");
        Ptr<ISimpleType> type = make<SimpleType>();
        call(type, &ISimpleTypeConstruct::loadXML, source, owner, nspace ? Bstr(*nspace) : Bstr(), this);
        // Nobody will destroy it later, so it is resolved now and stops following its base.
        const HRESULT resolved = guard([&] { get(type, &ISimpleType::get_active); });
        // Runs whether or not the type could be resolved. The guard above holds a failure back as
        // a code, and the check after this line reports it.
        call(type, &ISimpleTypeConstruct::destroy);
        com::check(resolved);
        return type;
    });
}

// The counterpart of componentOf for themes, with the same search, update and second search.
Ptr<ITheme> model::themeOf(BSTR nspace) {
    return refreshed([&] { return catalog().themesByNamespace.find(nspace); });
}

HRESULT model::get_themes(INamedObjectSet** out) {
    return answer(out, [&] { return updated(&model::updateAllThemes).themes.formats(); });
}

// A theme's key is the pair of format and name, so two formats may each have a theme of the same
// name.
HRESULT model::getTheme(BSTR format, BSTR name, ITheme** out) {
    return answer(out, [&] {
        return refreshed([&] { return catalog().themes.find(com::view(format), com::view(name)); });
    });
}

HRESULT model::getThemes(BSTR format, INamedObjectSet** out) {
    return answer(out, [&] { return updated(&model::updateAllThemes).themes.ofFormat(com::view(format)); });
}

HRESULT model::getThemeByNamespace(BSTR nspace, ITheme** out) {
    return answer(out, [&] { return themeOf(nspace); });
}

// Tries the theme that the host prefers, then the first one of the format that is not the shared
// theme. With the themes "shared" and "plain" and no preference, the answer is "plain".
HRESULT model::getFirstTheme(BSTR format, ITheme** out) {
    return answer(out, [&]() -> Ptr<ITheme> {
        // A host that has no usable preference is no failure.
        Ptr<ITheme> preferred;
        // Covers both steps: a host that does not answer and a preferred theme that fails to
        // update both lead on to the list below.
        ignoreFailure([&] {
            const Bstr name = get(this, &IModelExternalDispatch::context_getDefaultTheme, format, Bstr(L""));
            preferred = get(this, &IModel::getTheme, format, name);
        });
        // Still null when the host names a theme that does not exist. A theme found by getTheme
        // has been updated there and can be returned as it is.
        if (preferred) return preferred;

        for (const auto& [name, candidate] : objectsOf<ITheme>(get(this, &IModel::getThemes, format))) {
            if (name == sharedTheme) continue;
            // A failure here fails the whole call, and the themes after this one are not tried.
            call(candidate, &ITheme::update, false);
            return candidate;
        }
        // Reached when the format has no themes, or none but the shared one.
        return nullptr;
    });
}

// The namespace decides who is asked: a theme if one has it, otherwise a component. A theme serves
// one format, so it is asked by base name alone, while a component needs the format too.
HRESULT model::getAccessoryByName(BSTR format, BSTR baseName, BSTR nspace, IAccessory** out) {
    return answer(out, [&]() -> Ptr<IAccessory> {
        if (const Ptr<ITheme> owner = themeOf(nspace)) {
            // The namespace belongs to this theme, so a different format ends the search with null
            // and the components are not tried.
            if (get(owner, &ITheme::get_format) != com::view(format)) return nullptr;
            return get(owner, &ITheme::getAccessory, baseName);
        }
        const Ptr<IComponent> owner = componentOf(nspace);
        return owner ? get(owner, &IComponent::getAccessory, format, baseName) : nullptr;
    });
}

HRESULT model::getAccessoryGroupByName(BSTR format, BSTR name, IAccessoryGroup** out) {
    return answer(out, [&] { return updated().accessoryGroups.find({format, name}); });
}

HRESULT model::getAccessorySteps(BSTR format, IStringList** out) {
    return answer(out, [&] { return updated(&model::updateAllComponents).accessorySteps.find(format); });
}

// Adds the accessories of each step's group, in the order of the steps. With the steps a, b and c
// and no group for b, the set receives those of a and then those of c. A failure stops the walk,
// and what was added before it stays in the set.
HRESULT model::fillAccessorySetFromSteps(BSTR format, IObjectSetConstruct* set) {
    return guard([&] {
        // A model without its state is refused with the same code as a null set.
        require(set && state_, E_INVALIDARG);
        for (const Bstr& step : stringsOf(get(this, &IModel::getAccessorySteps, format))) {
            const Ptr<IAccessoryGroup> group = get(this, &IModel::getAccessoryGroupByName, format, step);
            if (!group) continue;
            for (const auto& accessory : itemsOf(get(group, &IAccessoryGroup::get_accessories))) {
                call(set, &IObjectSetConstruct::add, accessory);
            }
        }
    });
}

HRESULT model::getRender(BSTR format, BSTR name, IRender** out) {
    return answerChecked(out, [&] { return memberOf(updated().renders.find(format), name); });
}

HRESULT model::getRenders(BSTR format, INamedObjectSet** out) {
    // Tested before out, so a model without state gives E_UNEXPECTED even when out is null as
    // well.
    if (!state_) return E_UNEXPECTED;
    return answerChecked(out, [&] { return orEmpty(updated().renders.find(format)); });
}

// Finds the profiles or flows of a format, as index selects the member of the catalog. The members
// are XML elements, which is why withDom comes before the catalog is brought up to date. The
// result is null for a format that has none, and the callers deal with that through memberOf and
// orEmpty.
Ptr<NamedObjectSet> model::sourceElements(SourceElements index, BSTR format) {
    withDom();
    return (updated().*index).find(format);
}

HRESULT model::getProfile(BSTR format, BSTR name, IXMLDOMElement** out) {
    return answerChecked(out, [&] { return memberOf(sourceElements(&Catalog::profiles, format), name); });
}

HRESULT model::getProfiles(BSTR format, INamedObjectSet** out) {
    return answerChecked(out, [&] { return orEmpty(sourceElements(&Catalog::profiles, format)); });
}

HRESULT model::getFlow(BSTR format, BSTR name, IXMLDOMElement** out) {
    return answerChecked(out, [&] { return memberOf(sourceElements(&Catalog::flows, format), name); });
}

HRESULT model::getFlows(BSTR format, INamedObjectSet** out) {
    return answerChecked(out, [&] { return orEmpty(sourceElements(&Catalog::flows, format)); });
}

HRESULT model::getCustom(BSTR name, ICustom** out) {
    return answerChecked(out, [&] { return updated().customs.find(name); });
}

HRESULT model::get_wizards(INamedObjectSet** out) {
    return answer(out, [&] { return updated().wizards.active(); });
}

HRESULT model::getDestinationRequirements(BSTR media, IObjectSet** out) {
    return answer(out,
                  [&] { return updated(&model::updateAllComponents).destinationRequirements.find(media); });
}

// Merges the evolutions of all components into one list, oldest first. The multimap does the
// sorting: dates 3, 1 and 1 come out as the two of 1 and then the 3.
HRESULT model::getEvolutions(IObjectList** out) {
    return answer(out, [&] {
        // Called for its effect alone, since the loop below reads the components from the
        // application and not from the catalog.
        updated(&model::updateAllComponents);
        // Equal dates keep their order of arrival.
        std::multimap<double, Ptr<IEvolution>> byDate;
        application().components().forEach([&](const Ptr<IComponent>& file) {
            for (const auto& evolution : itemsOf<IEvolution>(get(file, &IComponent::get_evolutions))) {
                byDate.emplace(get(evolution, &IEvolution::get_date), evolution);
            }
        });
        auto evolutions = make<ObjectList>();
        for (const auto& [date, evolution] : byDate) evolutions->insert(evolution);
        return evolutions;
    });
}

// Unlike the other lookups it leaves the caller what it had found when a component fails.
HRESULT model::getServerResources(IObjectList** out) {
    return guard([&] {
        // Comes before the test of out, so a failed update is reported first and leaves the
        // caller's pointer untouched.
        updated(&model::updateAllComponents);
        require(out, E_POINTER);
        const auto resources = make<ObjectList>();
        // Handed over while still empty. The loop then fills this same list, which is how a
        // failure halfway leaves the earlier resources with the caller.
        com::store(out, resources);
        application().components().forEach([&](const Ptr<IComponent>& file) {
            for (const auto& resource : itemsOf(get(file, &IComponent::get_serverResources))) {
                resources->insert(resource);
            }
        });
    });
}

// Gathers the scripts for an event from all files, those of the components ahead of those of the
// themes. A file that fails ends the collection, and the partial list is dropped.
Ptr<StringList> model::allEventHandlers(BSTR eventName) {
    updated();
    auto scripts = make<StringList>();
    // Takes a plain IDispatch, so that one function serves components and themes alike.
    const auto collect = [&](const Ptr<IDispatch>& file) {
        for (const Bstr& script : stringsOf(get(file, &IEventHandlersHolder::getEventHandlers, eventName))) {
            scripts->insert(script);
        }
    };
    application().components().forEach(collect);
    application().themes().forEach(collect);
    return scripts;
}

HRESULT model::getEventHandlers(VARIANT owner, BSTR eventName, IStringList** out) {
    return answer(out, [&]() -> Ptr<IStringList> {
        requireInitialized();
        const Variant given = Variant::valueOf(owner);
        // An empty VARIANT is not "nobody". It goes on to holderOf, which refuses it because it
        // holds no object.
        if (isNobody(given)) return allEventHandlers(eventName);
        return get(holderOf(given), &IEventHandlersHolder::getEventHandlers, eventName);
    });
}

// Serves the indexes of definitions that are filled lazily. The index argument picks the member of
// DefinitionIndexes, and Interface follows from the caller's out pointer.
template <class Index, class Interface>
HRESULT model::answerIndex(Index DefinitionIndexes::*index, Interface** out) {
    return answer(out, [&] {
        // A reference, so that the flush works on the catalog's own index and not on a copy.
        Index& lazy = catalog().definitions.*index;
        // Has to precede the reading, or changes still waiting in the index would be missing from
        // the answer.
        flush(lazy);
        return lazy.members();
    });
}

HRESULT model::get_tocNames(IStringSet** out) { return answerIndex(&DefinitionIndexes::tocNames, out); }
HRESULT model::get_sqlQueries(INamedObjectSet** out) {
    return answerIndex(&DefinitionIndexes::sqlQueries, out);
}
HRESULT model::get_siteMapFolders(INamedObjectSet** out) {
    return answerIndex(&DefinitionIndexes::siteMapFolders, out);
}
HRESULT model::get_dbTableSpecs(INamedObjectSet** out) {
    return answerIndex(&DefinitionIndexes::dbTableSpecs, out);
}

HRESULT model::hasToc(BSTR name, LONG* out) {
    return answer(out, [&] {
        TocNameIndex& index = catalog().definitions.tocNames;
        // As in answerIndex, a name still waiting in the index would otherwise be reported as
        // absent.
        flush(index);
        return index.contains(name);
    });
}

}  // namespace vantrel
