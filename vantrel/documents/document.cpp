#include "vantrel/documents/document.h"

#include "vantrel/documents/dom.h"
#include "vantrel/foundation/conversions.h"
#include "vantrel/foundation/model_access.h"

namespace vantrel {
namespace {

std::uint32_t documentCounter = 1;

std::optional<Bstr> sharedSelectionNamespaces() {
    std::optional<Bstr> declarations;
    // Without a model or a manager there are none.
    ignoreFailure([&] {
        declarations = get(get(getModel(), &IModel::get_docManager), &IDocManager::get_selectionNamespaces);
    });
    return declarations;
}

xml::Element unlessOutOfTree(xml::Element element, VARIANT_BOOL needBeInTree) {
    if (needBeInTree != VARIANT_TRUE) return element;
    for (xml::Node node = element; node; node = node.parent()) {
        if (node.type() == NODE_DOCUMENT) return element;
    }
    return nullptr;
}

}  // namespace

document::document() : docId_(std::to_wstring(documentCounter++)), dom_(createDom()) {
    if (!dom_) return;
    if (const auto declarations = sharedSelectionNamespaces()) setSelectionNamespaces(dom_, *declarations);
}

HRESULT document::reset() noexcept {
    const std::shared_ptr<State> old = std::exchange(state_, nullptr);
    if (!old) return S_OK;
    // These cannot wait for a running member to let go of the state.
    old->lock.release();
    dropTocs(*old);
    return old->accessories.clear();
}

const xml::Element& document::State::requiredMeta() const {
    require(meta, E_UNEXPECTED);
    return meta;
}

xml::Element document::root() const { return get(dom_, &IXMLDOMDocument::get_documentElement); }

void document::announceDate() { fire(QorDocumentEvents::onDocLastModifiedChanged, Ptr<IQorDocument>(this)); }

HRESULT document::setFlag(bool State::*flag, bool on) noexcept {
    return act([&](State& state) { state.*flag = on; });
}

HRESULT document::get_Object(IXMLDOMDocument** out) {
    return answer(out, [&] { return dom_; });
}

HRESULT document::get_docId(BSTR* out) {
    return answer(out, [&] { return docId_; });
}

HRESULT document::put_lastModified(double date) {
    return act([&](State& state) {
        state.lastModified = date;
        announceDate();
    });
}

HRESULT document::get_album(IDispatch** out) {
    return ask(out, [&](State& state) {
        if (!state.album) state.album = get(getModel(), &IModelExternalDispatch::factory_Album, this);
        return state.album;
    });
}

HRESULT document::buildNewIdRec(IXMLDOMElement* element) {
    return act([&](State& state) { state.ids.renumber(xml::argument(element)); });
}

HRESULT document::nodeFromID(BSTR id, VARIANT_BOOL needBeInTree, IXMLDOMElement** out) {
    return ask(
        out, [&](State& state) { return unlessOutOfTree(state.ids.findById(com::view(id)), needBeInTree); });
}

HRESULT document::nodeFromGID(BSTR gid, VARIANT_BOOL needBeInTree, IXMLDOMElement** out) {
    return ask(out, [&](State& state) {
        return unlessOutOfTree(state.ids.findByGID(com::view(gid)), needBeInTree);
    });
}

HRESULT document::getElementGID(IXMLDOMElement* element, BSTR* out) {
    return ask(out, [&](State& state) { return state.ids.gidOf(xml::argument(element)); });
}

HRESULT document::remapGIDs(IXMLDOMElement* top) {
    return act([&](State& state) { state.ids.remapGIDs(xml::argument(top)); });
}

HRESULT document::get_maxId(long* out) {
    return ask(out, [](State& state) { return state.ids.maxId(); });
}

HRESULT document::get_maxGID(long* out) {
    return ask(out, [](State& state) { return state.ids.maxGID(); });
}

HRESULT document::get_subsiteGID(BSTR* out) {
    return ask(out, [](State& state) { return formatHex4(state.ids.subsiteGID()); });
}

}  // namespace vantrel
