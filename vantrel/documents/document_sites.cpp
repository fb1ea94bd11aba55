#include "vantrel/documents/document.h"
#include "vantrel/foundation/directories.h"

namespace vantrel {

SiteList& document::currentSites(State& state) {
    state.sites.update(dom_, state.lastModified);
    return state.sites;
}

ZoneMap& document::currentZones(State& state) {
    if (state.zones.stale()) {
        if (state.zones.rebuild(currentSites(state).elements())) state.previews.forgetRoots();
        requireCurrent(state);
    }
    return state.zones;
}

HRESULT document::getSites(IObjectList** out) {
    return ask(out, [&](State& state) { return currentSites(state).list(); });
}

HRESULT document::getFirstSite(IXMLDOMElement** out) {
    return ask(out, [&](State& state) { return currentSites(state).first(); });
}

HRESULT document::getSite(BSTR lang, IXMLDOMElement** out) {
    return ask(out, [&](State& state) { return currentSites(state).find(com::view(lang)); });
}

HRESULT document::getFirstLang(BSTR* out) {
    return ask(out, [&](State& state) {
        const xml::Element site = currentSites(state).first();
        return site ? site.attribute(languageAttribute) : L"";
    });
}

HRESULT document::getZones(IStringSet** out) {
    return ask(out, [&](State& state) { return currentZones(state).names(); });
}

HRESULT document::getLangs(IStringList** out) {
    return ask(out, [&](State& state) { return currentZones(state).languagesOf(defaultZone); });
}

HRESULT document::getLangsForZone(BSTR zone, IStringList** out) {
    return ask(out, [&](State& state) { return currentZones(state).languagesOf(com::view(zone)); });
}

HRESULT document::getFirstLangForZone(BSTR zone, BSTR* out) {
    return ask(out, [&](State& state) { return currentZones(state).firstLanguageOf(com::view(zone)); });
}

HRESULT document::markZonesChange() {
    return act([](State& state) { state.zones.markStale(); });
}

HRESULT document::put_previewPath(BSTR path) {
    return act([&](State& state) { state.previewPath = com::view(path); });
}

HRESULT document::getPreviewPath(BSTR root, BSTR zone, BSTR lang, BSTR* out) {
    return ask(out, [&](State& state) {
        const Bstr firstLang = currentZones(state).firstLanguageOf(com::view(zone));
        return previewPathOf(com::view(root), com::view(zone), com::view(lang), firstLang);
    });
}

HRESULT document::updateZonesDirectories(BSTR root, VARIANT_BOOL* out) {
    return ask(out, [&](State& state) {
        // Windows would take any other from a current directory, which getPreviewPath knows nothing of.
        require(isFullPath(com::view(root)), E_INVALIDARG);
        return state.previews.prepare(std::wstring(com::view(root)), currentZones(state).zones(), state.path);
    });
}

}  // namespace vantrel
