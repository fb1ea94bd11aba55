#include "vantrel/documents/document.h"
#include "vantrel/toc/toc_manager.h"

namespace vantrel {
namespace {

// In a tree of the whole site, an element without a block belongs where the document's own blocks are.
template <class Tree>
xml::Element pivotInSite(Tree& tree, const xml::Element& element) {
    const xml::Element pivot = tree.lookup().pivotOf(element);
    return pivot == tree.root() ? tree.ownParent() : pivot;
}

}  // namespace

template <class Body>
HRESULT document::withTocs(Body&& body) noexcept {
    return act([&](State& state) {
        // Held, because the host may clear the trees from inside the request.
        std::shared_ptr<TocManager> tocs = state.tocManager;
        if (!tocs) {
            state.tocManager = tocs = std::make_shared<TocManager>(
                *this, [&ids = state.ids](const xml::Element& block) { ids.forgetTemporary(block); });
            // A failure comes up again in the requests that depend on the flags.
            ignoreFailure([&] { tocs->requireSubsiteFlags(); });
        }
        return body(*tocs);
    });
}

// The trees are built even when there is no place for the answer.
template <class Out, class Body>
HRESULT document::askTocs(Out* out, Body&& body) noexcept {
    return withTocs([&](TocManager& tocs) { return answer(out, [&] { return body(tocs); }); });
}

HRESULT document::getToc(BSTR name, BSTR lang, VARIANT_BOOL global, IXMLDOMElement** out) {
    return askTocs(out, [&](TocManager& tocs) {
        const toc::TocKey key{lang, name};
        return global == VARIANT_TRUE ? tocs.getGlobalToc(key).root() : tocs.getLocalToc(key).root();
    });
}

HRESULT document::getNewLocalToc(BSTR name, BSTR lang, IXMLDOMElement** out) {
    return askTocs(out, [&](TocManager& tocs) { return tocs.getNewLocalToc({lang, name}).root(); });
}

HRESULT document::getNewGlobalToc(BSTR name, BSTR lang, IXMLDOMElement** out) {
    return askTocs(out, [&](TocManager& tocs) { return tocs.getNewGlobalToc({lang, name}).root(); });
}

HRESULT document::getSubsitesTree(BSTR lang, IXMLDOMElement** out) {
    return askTocs(out, [&](TocManager& tocs) { return tocs.getSubsitesTree(lang).root(); });
}

HRESULT document::buildAllTocs(VARIANT media) {
    return withTocs([&](TocManager& tocs) { tocs.buildAllTocs(toc::textOf(media)); });
}

HRESULT document::getTocBlock(BSTR name, BSTR lang, BSTR sourceId, IXMLDOMElement** out) {
    return withTocs([&](TocManager& tocs) {
        xml::Element block = tocs.getLocalToc({lang, name}).lookup().find(L"src", concat(sourceId));
        return block ? answer(out, [&] { return block; }) : S_FALSE;
    });
}

HRESULT document::getTocPivot(IXMLDOMElement* tocRoot, IXMLDOMElement* element, IXMLDOMElement** out) {
    return askTocs(out, [&](TocManager& tocs) { return tocs.getTocPivot(tocRoot, element); });
}

HRESULT document::getPivotInToc(BSTR name, BSTR lang, IXMLDOMElement* element, VARIANT_BOOL global,
                                IXMLDOMElement** out) {
    return askTocs(out, [&](TocManager& tocs) {
        if (global == VARIANT_TRUE) return pivotInSite(tocs.getGlobalToc({lang, name}), element);
        return tocs.getLocalToc({lang, name}).lookup().pivotOf(element);
    });
}

HRESULT document::getPivotInFilteredToc(BSTR name, BSTR lang, BSTR media, IXMLDOMElement* element,
                                        IXMLDOMElement** out) {
    return askTocs(out, [&](TocManager& tocs) {
        return pivotInSite(tocs.getMediaToc({lang, name}, media), element);
    });
}

HRESULT document::buildTocLabel(ITocEntry* entry, IXMLDOMElement* element, BSTR* out) {
    return askTocs(out, [&](TocManager& tocs) {
        require(entry, E_INVALIDARG);
        return tocs.buildTocLabel(entry, element);
    });
}

HRESULT document::isHidden(IXMLDOMElement* element, VARIANT_BOOL* out) {
    return askTocs(out, [&](TocManager& tocs) { return tocs.getVisibility(xml::argument(element)).hidden; });
}

HRESULT document::isInMedia(IXMLDOMElement* element, BSTR media, VARIANT_BOOL* out) {
    return askTocs(out, [&](TocManager& tocs) {
        const MediasMask mask = tocs.getVisibility(xml::argument(element)).mask;
        // Asking registers the name for good.
        require(out, E_POINTER);
        return (mask & mediaNameToBit(media)) != 0;
    });
}

HRESULT document::get_maskMedias(VARIANT_BOOL* out) {
    return askTocs(out, [](TocManager& tocs) { return tocs.maskMedias(); });
}

HRESULT document::put_maskMedias(VARIANT_BOOL on) {
    return withTocs([&](TocManager& tocs) { tocs.setMaskMedias(on != VARIANT_FALSE); });
}

HRESULT document::clearTocs() {
    return act([&](State& state) {
        detachTocs(state);
        if (state.tocManager) state.tocManager->forgetAll();
        dropTocs(state);
    });
}

void document::detachTocs(State& state) {
    if (state.tocManager) state.tocManager->detachAll();
}

void document::reattachTocs(State& state) {
    if (state.tocManager) state.tocManager->reattachAll();
}

void document::reloadSubsiteFlags(State& state) {
    if (const std::shared_ptr<TocManager> tocs = state.tocManager) tocs->loadSubsiteFlags();
}

void document::dropTocs(State& state) noexcept {
    if (const std::shared_ptr<TocManager> tocs = std::exchange(state.tocManager, nullptr)) tocs->close();
}

}  // namespace vantrel
