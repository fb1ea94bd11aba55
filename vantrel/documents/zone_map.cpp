#include "vantrel/documents/zone_map.h"

#include <set>

#include "vantrel/documents/site_list.h"
#include "vantrel/foundation/conversions.h"
#include "vantrel/foundation/model_access.h"

namespace vantrel {
namespace {

std::set<std::wstring> zonesOf(const xml::Element& site, const Ptr<IModel>& host) {
    std::set<std::wstring> zones{std::wstring(defaultZone)};
    const Ptr<IXMLDOMNodeList> attributes = get(site, &IXMLDOMNode::selectNodes, Bstr(L".//@zone"));
    while (const xml::Node attribute = get(attributes, &IXMLDOMNodeList::nextNode)) {
        const std::wstring name = attribute.value();
        if (get(host, &IModelExternalDispatch::context_isValidZoneName, name)) {
            zones.insert(toLowerCase(name));
        }
    }
    return zones;
}

// The order and repetition of a zone's later languages move no directory, so they are no change.
bool sameZone(const Zones::value_type& a, const Zones::value_type& b) {
    const auto distinct = [](const Languages& langs) { return std::set(langs.begin(), langs.end()); };
    return a.first == b.first && a.second.front() == b.second.front() &&
           distinct(a.second) == distinct(b.second);
}

}  // namespace

// NOLINTNEXTLINE(performance-unnecessary-value-param): the host may change the caller's list meanwhile
bool ZoneMap::rebuild(std::vector<xml::Element> sites) {
    // The host may ask for the zones while it judges a name.
    com::requireStack();
    const Ptr<IModel> host = getModel();
    Zones found;
    for (const xml::Element& site : sites) {
        const std::optional<std::wstring> lang = site.optionalAttribute(languageAttribute);
        require(lang, DISP_E_TYPEMISMATCH);
        for (const std::wstring& zone : zonesOf(site, host)) found[zone].push_back(*lang);
    }

    const bool changed = !std::ranges::equal(found, zones_, sameZone);
    if (changed) {
        decltype(lists_) lists;
        for (const auto& [zone, langs] : found) {
            const Ptr<StringList> list = make<StringList>();
            for (const std::wstring& lang : langs) list->insert(lang);
            lists[zone] = list;
        }
        zones_ = std::move(found);
        lists_ = std::move(lists);
    }
    stale_ = false;
    return changed;
}

Ptr<IStringSet> ZoneMap::names() const {
    const Ptr<StringSet> names = make<StringSet>();
    for (const auto& zone : zones_) names->insert(zone.first);
    return names;
}

Ptr<IStringList> ZoneMap::languagesOf(std::wstring_view zone) const {
    const auto found = lists_.find(toLowerCase(zone));
    return found == lists_.end() ? nullptr : found->second;
}

Bstr ZoneMap::firstLanguageOf(std::wstring_view zone) const {
    const auto found = zones_.find(toLowerCase(zone));
    return found == zones_.end() ? Bstr() : Bstr(found->second.front());
}

}  // namespace vantrel
