#include "platform/com/server.h"

#include "platform/xmldom/boundary.h"
#include "platform/xmldom/node_face.h"

// Declared here because the generated header would bring a second declaration of the DOM interfaces.
extern "C" const CLSID CLSID_StandInDocument;

namespace {

com::Ptr<IUnknown> createDocument(IUnknown* outer) {
    com::require(!outer, CLASS_E_NOAGGREGATION);
    // Before the first document reads or writes anything.
    xmldom::useWindowsCodePages();
    return xmldom::faceOf(xmldom::Document::create());
}

}  // namespace

const com::Server& com::server() {
    static const ClassInfo classes[] = {
        {CLSID_StandInDocument, L"StandInDocument", Threading::apartment, createDocument}};
    static const Server server{L"XmlDom", classes};
    return server;
}
