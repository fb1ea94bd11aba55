#include "vantrel/documents/doc_manager.h"

#include "vantrel/documents/document.h"
#include "vantrel/documents/dom.h"

namespace vantrel {

Ptr<IQorDocument> docManager::ownerOf(IXMLDOMElement* element) const {
    const auto found = byDom_.find(get(xml::argument(element), &IXMLDOMNode::get_ownerDocument));
    return found == byDom_.end() ? nullptr : found->second;
}

HRESULT docManager::getDocumentFromNode(IXMLDOMElement* element, IQorDocument** out) {
    return answer(out, [&] { return ownerOf(element); });
}

HRESULT docManager::getDocumentIdFromNode(IXMLDOMElement* element, BSTR* out) {
    return answer(out, [&] {
        const Ptr<IQorDocument> owner = ownerOf(element);
        return owner ? get(owner, &IQorDocument::get_docId) : Bstr(L"");
    });
}

HRESULT docManager::getNewDocument(IQorDocument** out) {
    return answer(out, [&] {
        require(out, E_POINTER);
        Ptr<IQorDocument> made = make<document>();
        byId_[get(made, &IQorDocument::get_docId)] = made;
        if (const Ptr<IXMLDOMDocument> dom = get(made, &IQorDocument::get_Object)) {
            byDom_[dom] = made;
            current_.insert(dom);
        }
        return made;
    });
}

HRESULT docManager::getDocumentFromId(BSTR docId, IQorDocument** out) {
    return answer(out, [&] {
        const auto found = byId_.find(docId);
        return found == byId_.end() ? nullptr : found->second;
    });
}

HRESULT docManager::removeDocument(IQorDocument* removed) {
    return guard([&] {
        require(removed, E_INVALIDARG);
        // The document's end may call back, so it must come after the maps have changed.
        const Ptr<IQorDocument> kept = removed;
        byId_.extract(get(kept, &IQorDocument::get_docId));
        const Ptr<IXMLDOMDocument> dom = get(kept, &IQorDocument::get_Object);
        current_.erase(dom);
        byDom_.extract(dom);
    });
}

HRESULT docManager::get_selectionNamespaces(BSTR* out) {
    return answer(out, [&] { return selectionNamespaces_; });
}

HRESULT docManager::put_selectionNamespaces(BSTR value) {
    return guard([&] {
        selectionNamespaces_ = com::view(value);
        const Variant declarations = selectionNamespaces_;
        for (const auto& dom : current_) setSelectionNamespaces(dom, declarations);
    });
}

void docManager::postpone(const Ptr<IQorDocument>& postponed) {
    current_.erase(get(postponed, &IQorDocument::get_Object));
}

void docManager::catchUp() {
    for (const auto& [dom, owner] : byDom_) {
        if (current_.insert(dom).second) setSelectionNamespaces(dom, selectionNamespaces_);
    }
}

}  // namespace vantrel
