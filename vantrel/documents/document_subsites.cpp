#include "vantrel/documents/document.h"
#include "vantrel/foundation/conversions.h"
#include "vantrel/foundation/model_access.h"

namespace vantrel {
namespace {

constexpr const wchar_t* siteURLAttribute = L"siteDescURL";

}  // namespace

HRESULT document::get_subsitesDescriptor(IDispatch** out) {
    return ask(out, [](State& state) { return state.subsites.descriptor; });
}

HRESULT document::put_subsitesDescriptor(IDispatch* descriptor) {
    return act([&](State& state) {
        state.subsites.descriptor = descriptor;
        if (descriptor) com::invokeWithoutResult(descriptor, L"initialize", Ptr<IQorDocument>(this));
    });
}

HRESULT document::get_subsitesLastModified(double* out) {
    return ask(out, [](State& state) { return state.subsites.lastModified; });
}

HRESULT document::put_subsitesLastModified(double date) {
    return act([&](State& state) {
        require(state.subsites.descriptor, E_UNEXPECTED);
        com::Finally fallBack([&] { state.subsites.ownLangsGlobal = true; });
        state.subsites.update(formatHex4(state.ids.subsiteGID()), date);
        reloadSubsiteFlags(state);

        // The calls have to be shown again, but there is nothing new to save.
        const com::Finally keepModified([&, modified = state.modified] { state.modified = modified; });
        for (const xml::Element& subsiteCall : xml::Node(dom_).select(L"//qor:subsiteCall")) {
            call(getModel(), &IModelExternalDispatch::context_modifyNode, subsiteCall);
        }
        fallBack.dismiss();
    });
}

HRESULT document::getGlobalLangs(IStringList** out) {
    return ask(out, [&](State& state) {
        return state.subsites.ownLangsGlobal ? currentZones(state).languagesOf(defaultZone)
                                             : state.subsites.globalLangs;
    });
}

HRESULT document::put_globalSiteURL(VARIANT url) {
    return act([&](State& state) {
        const xml::Element meta = state.requiredMeta();
        const Variant value = Variant::valueOf(url);
        if (const std::optional<Bstr> text = value.tryString()) {
            meta.setAttribute(siteURLAttribute, text->view());
        } else {
            require(value.isNull(), E_INVALIDARG);
            meta.removeAttribute(siteURLAttribute);
        }
        call(getModel(), &IModelExternalDispatch::context_modifyNode, meta);
        state.loadGlobalSiteURL(meta);
    });
}

void document::State::loadGlobalSiteURL(const xml::Element& meta) {
    globalSiteURL.reset();
    if (const auto written = meta.optionalAttribute(siteURLAttribute)) {
        globalSiteURL = get(getModel(), &IModel::combineURL, url, *written);
    }
}

}  // namespace vantrel
