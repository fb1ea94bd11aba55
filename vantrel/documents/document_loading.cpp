#include "vantrel/documents/document.h"
#include "vantrel/documents/dom.h"
#include "vantrel/foundation/conversions.h"
#include "vantrel/foundation/model_access.h"

namespace vantrel {
namespace {

// By the qualified name: versions of the DOM differ in the prefix and base name that they give a declaration.
void registerDeclarations(const xml::Element& root) {
    constexpr std::wstring_view declaring = L"xmlns:";
    const Ptr<IModel> model = getModel();
    for (const xml::Node& attribute : root.attributes()) {
        const std::wstring name = attribute.nodeName();
        if (!name.starts_with(declaring) || name.size() == declaring.size()) continue;
        call(model, &IModel::registerNamespace, attribute.value(), name.substr(declaring.size()));
    }
}

// Only the very first node counts: behind white space or a comment, a qor:meta is an ordinary element.
xml::Element adoptMeta(const Ptr<IXMLDOMDocument>& dom, const xml::Element& root) {
    const xml::Node first = root.firstChild();
    xml::Element meta = first.toElement();
    if (meta && meta.is(ns::system, L"meta")) {
        meta.removeAttribute(L"docid");
        for (const xml::Element& generated : meta.select(L"qor:tocRoot")) generated.detach();
    } else {
        meta = createElement(dom, L"qor:meta", ns::system);
        root.insertBefore(meta, first);
    }
    return meta;
}

void removeRebuildMarks(const xml::Node& dom) {
    for (const xml::Element& marked : dom.select(L"//*[@qor:rebuildToc]")) {
        marked.removeAttribute(xml::qor::rebuildToc);
    }
}

}  // namespace

// The URL must be a copy: a caller's may belong to the state that goes here.
std::shared_ptr<document::State> document::beginLoad(const std::wstring& url) {
    require(dom_, E_UNEXPECTED);
    com::check(reset());
    // Letting go of the host's objects runs host code, which may have loaded the document again.
    require(!state_, E_UNEXPECTED);
    state_ = std::make_shared<State>(dom_);
    state_->url = url;
    state_->path = urlToPath(url);
    return state_;
}

HRESULT document::load(BSTR url, long* ok) {
    return guard([&] {
        require(ok, E_INVALIDARG);
        *ok = 0;
        const Ptr<document> alive = self();
        const std::shared_ptr<State> state = beginLoad(std::wstring(com::view(url)));
        const std::size_t lastSeparator = state->path.rfind(L'\\');
        if (lastSeparator == std::wstring::npos) return;
        state->previewPath = state->path.substr(0, lastSeparator) + L"\\preview";
        if (!loadDomFromFile(dom_, state->path)) return;

        *ok = 1;
        inMemory_ = false;
        fileTime_ = lastWriteTime(state->path);
        initFromDOM(*state);
    });
}

HRESULT document::reload() {
    return act([&](State& state) { require(get(this, &IQorDocument::load, state.url), E_FAIL); });
}

HRESULT document::reloadFromDOM(IXMLDOMDocument* source) {
    return act([&](State& old) {
        // Before the reset, which leaves unsaved edits with no way to be saved.
        require(source, E_INVALIDARG);
        // A DOM is emptied when it starts to load, so it cannot be its own source.
        const Ptr<IXMLDOMDocument> content = com::sameObject(source, dom_) ? copyOfDom(dom_) : source;

        const HRESULT wasReset = reset();
        const std::shared_ptr<State> state = beginLoad(old.url);
        state->previewPath = old.previewPath;
        com::check(wasReset);
        require(loadDom(dom_, content), E_INVALIDARG);
        initFromDOM(*state);
    });
}

HRESULT document::initFromDOMRoot(IXMLDOMDocument* source, BSTR url) {
    return guard([&] {
        require(!state_, E_UNEXPECTED);
        const std::shared_ptr<State> state = beginLoad(std::wstring(com::view(url)));
        require(source, E_POINTER);
        copyPrologAndRoot(dom_, source);
        const xml::Element top = root();
        state->readRoot(top);
        state->markFresh();
        const xml::Element meta = adoptMeta(dom_, top);
        state->ids.indexIds(meta);
        state->meta = meta;
        inMemory_ = true;
    });
}

void document::State::readRoot(const xml::Element& root) {
    namespaceURI = root.optionalAttribute(L"namespace");
    build = root.longAttribute(L"build").value_or(0);
}

void document::State::markFresh() {
    lastModified = currentDate();
    modified = false;
    zones.markStale();
    previews.forgetRoots();
}

void document::initFromDOM(State& state) {
    const xml::Element top = root();
    if (top.optionalAttribute(L"xmlns:qor") != ns::system) top.setAttribute(L"xmlns:qor", ns::system);
    state.readRoot(top);
    registerDeclarations(top);
    requireCurrent(state);
    state.markFresh();
    state.fileReadOnly = !fileExists(state.path, true);

    const xml::Element meta = adoptMeta(dom_, top);
    removeRebuildMarks(dom_);
    state.loadGlobalSiteURL(meta);
    state.ids.indexIds(meta);
    // Last, so that a document whose counters were not read cannot be saved.
    state.meta = meta;
    announceDate();
}

}  // namespace vantrel
