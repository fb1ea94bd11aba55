// Makes documents, and finds them again by id or by one of their nodes.
#pragma once

#include "vantrel/foundation/identity.h"
#include "vantrel/foundation/namespaces.h"
#include "vantrel/foundation/qor_object.h"

namespace vantrel {

class docManager final
    : public QorObject<docManager, L"documentManager", IDocManager, Counted<docManager, L"docManager">> {
public:
    STDMETHODIMP getDocumentFromNode(IXMLDOMElement* element, IQorDocument** out) override;
    STDMETHODIMP getDocumentIdFromNode(IXMLDOMElement* element, BSTR* out) override;
    STDMETHODIMP getNewDocument(IQorDocument** out) override;
    STDMETHODIMP getDocumentFromId(BSTR docId, IQorDocument** out) override;
    STDMETHODIMP removeDocument(IQorDocument* removed) override;
    STDMETHODIMP get_selectionNamespaces(BSTR* out) override;
    STDMETHODIMP put_selectionNamespaces(BSTR value) override;

    // Each component brings a prefix, and giving each to all the files before it would make loading an
    // application cubic. A postponed document gets new selection namespaces only when it catches up.
    void postpone(const Ptr<IQorDocument>& postponed);
    void catchUp();

private:
    Ptr<IQorDocument> ownerOf(IXMLDOMElement* element) const;

    std::map<Bstr, Ptr<IQorDocument>> byId_;
    IdentityMap<IXMLDOMDocument, Ptr<IQorDocument>> byDom_;
    // The DOMs that are not postponed.
    IdentitySet<IXMLDOMDocument> current_;
    std::wstring selectionNamespaces_ = concat(L"xmlns:", ns::systemPrefix, L"='", ns::system, L"'");
};

}  // namespace vantrel
