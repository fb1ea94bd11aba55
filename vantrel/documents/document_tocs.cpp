#include "vantrel/documents/document.h"

namespace vantrel {

HRESULT document::buildTocLabel(ITocEntry*, IXMLDOMElement*, BSTR*) { return E_NOTIMPL; }
HRESULT document::getToc(BSTR, BSTR, VARIANT_BOOL, IXMLDOMElement**) { return E_NOTIMPL; }
HRESULT document::getTocPivot(IXMLDOMElement*, IXMLDOMElement*, IXMLDOMElement**) { return E_NOTIMPL; }
HRESULT document::getTocBlock(BSTR, BSTR, BSTR, IXMLDOMElement**) { return E_NOTIMPL; }
HRESULT document::getPivotInToc(BSTR, BSTR, IXMLDOMElement*, VARIANT_BOOL, IXMLDOMElement**) {
    return E_NOTIMPL;
}
HRESULT document::getPivotInFilteredToc(BSTR, BSTR, BSTR, IXMLDOMElement*, IXMLDOMElement**) {
    return E_NOTIMPL;
}
HRESULT document::getSubsitesTree(BSTR, IXMLDOMElement**) { return E_NOTIMPL; }
HRESULT document::getNewLocalToc(BSTR, BSTR, IXMLDOMElement**) { return E_NOTIMPL; }
HRESULT document::getNewGlobalToc(BSTR, BSTR, IXMLDOMElement**) { return E_NOTIMPL; }
HRESULT document::buildAllTocs(VARIANT) { return E_NOTIMPL; }
HRESULT document::clearTocs() { return E_NOTIMPL; }
HRESULT document::get_maskMedias(VARIANT_BOOL*) { return E_NOTIMPL; }
HRESULT document::put_maskMedias(VARIANT_BOOL) { return E_NOTIMPL; }
HRESULT document::isHidden(IXMLDOMElement*, VARIANT_BOOL*) { return E_NOTIMPL; }
HRESULT document::isInMedia(IXMLDOMElement*, BSTR, VARIANT_BOOL*) { return E_NOTIMPL; }

void document::detachTocs(State&) {}
void document::reattachTocs(State&) {}
void document::reloadSubsiteFlags(State&) {}

}  // namespace vantrel
