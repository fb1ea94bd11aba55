#include "vantrel/model/model.h"

#include <wininet.h>

#include "vantrel/documents/doc_manager.h"
#include "vantrel/foundation/media.h"
#include "vantrel/foundation/model_access.h"

namespace vantrel {
namespace {

// Holds no reference.
IModel* modelPointer = nullptr;

std::wstring combine(const wchar_t* baseUrl, const wchar_t* relativeUrl) {
    require(baseUrl && relativeUrl, E_INVALIDARG);
    // Only the length counts here: the error code that comes with it differs between systems.
    DWORD length = 0;
    InternetCombineUrlW(baseUrl, relativeUrl, nullptr, &length, ICU_NO_ENCODE);
    require(length > 0, E_INVALIDARG);
    std::wstring url(length, L'\0');
    require(InternetCombineUrlW(baseUrl, relativeUrl, url.data(), &length, ICU_NO_ENCODE), E_INVALIDARG);
    url.resize(com::view(url.c_str()).size());
    return url;
}

}  // namespace

Ptr<IModel> getModel() { return modelPointer ? Ptr(modelPointer) : Ptr<IModel>(make<model>()); }

model::model() { modelPointer = this; }

model::~model() {
    if (modelPointer == this) modelPointer = nullptr;
}

HRESULT model::initialize(IDispatch* context, IDispatch* factory, IDispatch* console) {
    return guard([&] {
        HostObjects objects{context, factory, console};
        com::check(destroy());
        state_.load();
        host_.load(std::move(objects));
    });
}

HRESULT model::destroy() {
    return guard([&] {
        if (!state_) return;
        const com::Finally inAnyCase([&] {
            state_.unload();
            host_.unload();
        });
        application_.destroy();
    });
}

Ptr<IDocManager> model::documents() {
    if (!state_->documents) state_->documents = make<docManager>();
    return state_->documents;
}

HRESULT model::get_docManager(IDocManager** out) {
    return answer(out, [&] { return documents(); });
}

HRESULT model::getModelStat(BSTR* out) { return answer(out, ObjectStatistics::report); }

HRESULT model::getPrefix(BSTR nspace, VARIANT* out) {
    return answer(out, [&] { return state_->prefixes.prefixOf(nspace); });
}

HRESULT model::getNamespace(BSTR prefix, VARIANT* out) {
    return answer(out, [&] { return state_->prefixes.namespaceOf(prefix); });
}

HRESULT model::registerNamespace(BSTR nspace, BSTR prefix) {
    return guard([&] {
        if (const auto message = state_->prefixes.conflict(nspace, prefix)) return alert(*message);
        if (!state_->prefixes.add(nspace, prefix)) return S_OK;
        return call(documents(), &IDocManager::put_selectionNamespaces,
                    state_->prefixes.selectionNamespaces());
    });
}

HRESULT model::readThesaurus(IXMLDOMElement* source) {
    return guard([&] {
        state_->thesaurus.read(source);
        // The published answer for a walk that reached its end.
        return S_FALSE;
    });
}

HRESULT model::translate(BSTR lang, BSTR id, VARIANT arguments, BSTR* out) {
    return answer(out, [&] {
        const std::wstring text = state_->thesaurus.textOf(com::view(lang), com::view(id));
        return substituteArguments(text, Variant::valueOf(arguments));
    });
}

HRESULT model::dump(BSTR lang, BSTR arrayName, bool ThesaurusEntry::*flag, BSTR* out) {
    return answer(out, [&] {
        updated();
        return state_->thesaurus.dump(com::view(lang), com::view(arrayName), flag);
    });
}

HRESULT model::dumpThesaurus(BSTR lang, BSTR arrayName, BSTR* out) {
    return dump(lang, arrayName, &ThesaurusEntry::forClient, out);
}

HRESULT model::dumpServerThesaurus(BSTR lang, BSTR arrayName, BSTR* out) {
    return dump(lang, arrayName, &ThesaurusEntry::forServer, out);
}

HRESULT model::combineURL(BSTR baseUrl, BSTR relativeUrl, BSTR* out) {
    return answer(out, [&] {
        requireInitialized();
        return combine(baseUrl, relativeUrl);
    });
}

HRESULT model::computeMediasMask(BSTR names, LONG* out) {
    return answer(out, [&] { return mediasToMask(com::view(names)); });
}

HRESULT model::computeMediasString(LONG mask, VARIANT* out) {
    return answer(out, [&] { return maskToMedias(static_cast<MediasMask>(mask)); });
}

}  // namespace vantrel
