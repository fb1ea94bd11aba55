/*
 * Walks the object graph of a loaded application breadth first, guided by the type library instead
 * of a list kept by hand. findObject() holds the queue, and objectsIn() finds an object's
 * neighbours: the items of a collection, or the results of the readers of the first class whose
 * interfaces it answers. Arguments for those readers come from plausibleValue(), which goes by the
 * parameter's name.
 */
#include "tests/vantrel/module/object_walk.h"

#include <set>

#include "vantrel/foundation/collections.h"
#include "vantrel/foundation/dispatch_maps.h"

namespace vantrel {
namespace {

// Readers that take an object are left out, because plausibleValue() has only strings and 0 to
// offer.
bool isReader(const test::Member& member) {
    const auto needsObject = [](const test::Parameter& each) {
        return each.type == VT_UNKNOWN && !each.isResult;
    };
    return (member.kind == INVOKE_PROPERTYGET || member.name.starts_with(L"get") ||
            member.name == L"splitElementName") &&
           std::ranges::none_of(member.parameters, needsObject);
}

// The result may hold nulls, from readers that answer no object; findObject() skips them. An
// object that is no collection and fits no class has no neighbours.
std::vector<Ptr<IDispatch>> objectsIn(const Ptr<IUnknown>& object, const Tour& tour) {
    if (const auto list = tryAs<IObjectList>(object)) return itemsOf(list);
    if (const auto set = tryAs<IObjectSet>(object)) return itemsOf(set);

    std::vector<Ptr<IDispatch>> found;
    if (const auto named = tryAs<INamedObjectSet>(object)) {
        for (const auto& [name, member] : objectsOf(named)) found.push_back(member);
        return found;
    }
    const auto coClass = std::ranges::find_if(allClasses(), std::bind_front(isInstance, object));
    if (coClass == allClasses().end()) return found;
    const test::ArgumentSource plausible = std::bind_front(plausibleValue, std::cref(tour));
    for (const test::Member& member : coClass->members) {
        if (isReader(member)) found.push_back(callMember(object, member, plausible).result.tryObject());
    }
    return found;
}

}  // namespace

// The type library is read on the first call and the result kept.
const std::vector<test::CoClass>& allClasses() {
    static const std::vector<test::CoClass> classes = test::classesOf(com::module::loadTypeLibrary());
    return classes;
}

bool answers(const Ptr<IUnknown>& object, const IID& id) {
    Ptr<IUnknown> face;
    return SUCCEEDED(object->QueryInterface(id, face.putVoid()));
}

// A class without interfaces would match any object.
bool isInstance(const Ptr<IUnknown>& object, const test::CoClass& coClass) {
    return std::ranges::all_of(coClass.interfaces, [&](const IID& id) { return answers(object, id); });
}

// The order of the tests matters, as the first match wins: "gid" contains "id", "baseurl" contains
// "url" and "rootpath" contains "path", so the longer word comes first. Anything but a string or
// variant gets 0.
Variant plausibleValue(const Tour& tour, const test::Member& member, const test::Parameter& parameter) {
    if (parameter.type != VT_BSTR && parameter.type != VT_VARIANT) return 0;
    const auto mentions = [&](std::wstring_view word) {
        return parameter.name.find(word) != std::wstring::npos;
    };
    if (mentions(L"format")) return L"HTML";
    if (mentions(L"lang")) return L"en";
    if (mentions(L"zone")) return L"members";
    if (mentions(L"space")) return L"urn:whole";
    if (mentions(L"gid")) return L"00010001";
    if (mentions(L"id")) return L"00000002";
    if (mentions(L"baseurl")) return tour.site.path();
    if (mentions(L"url")) return tour.site.path(L"site/home.xml");
    if (mentions(L"rootpath")) return tour.site.path(L"site/preview");
    if (!mentions(L"path")) return L"main";
    const bool forTheme = member.name == L"loadTheme" || member.interfaceId == IID_IThemeConstruct;
    return tour.site.path(forTheme ? L"application/themes/HTML/whole" : L"application/components/whole");
}

Ptr<IUnknown> findObject(const Tour& tour, const std::function<bool(const Ptr<IUnknown>&)>& wanted) {
    // Queue and record in one. It also keeps the objects alive, so that no address in identities
    // can be used again by a new object.
    std::vector<Ptr<IUnknown>> met;
    std::set<IUnknown*> identities;
    std::vector<Ptr<IDispatch>> next{tour.model, tour.home};
    // The first round takes in the model and the home document, which is null if it could not be
    // created. Later rounds take the neighbours of met[index - 1], until no object is left to
    // expand.
    for (std::size_t index = 0;; ++index) {
        for (const Ptr<IDispatch>& object : next) {
            if (!object || !identities.insert(com::identity(object)).second) continue;
            if (wanted(object)) return object;
            met.push_back(object);
        }
        if (index == met.size()) return nullptr;
        next = objectsIn(met[index], tour);
    }
}

}  // namespace vantrel
