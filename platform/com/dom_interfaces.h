// The standard DOM interfaces. The toolchain declares them without the ids that __uuidof needs.
#pragma once

#include "platform/com/base.h"

#include <msxml2.h>

// These ids differ only in their first field, so the macro takes that one and fixes the rest. The
// declaration ties the id to the type, which is what com::iid() reads through __uuidof.
#define COM_DOM_IID(type, first) \
    __CRT_UUID_DECL(type, first, 0x7b36, 0x11d2, 0xb2, 0x0e, 0x00, 0xc0, 0x4f, 0x98, 0x3e, 0x60)
// The type must already be declared by msxml2.h. The fragment and the parse error further down
// have different remaining fields, so their ids are spelled out in full.
COM_DOM_IID(IXMLDOMNode, 0x2933bf80)
COM_DOM_IID(IXMLDOMDocument, 0x2933bf81)
COM_DOM_IID(IXMLDOMNodeList, 0x2933bf82)
COM_DOM_IID(IXMLDOMNamedNodeMap, 0x2933bf83)
COM_DOM_IID(IXMLDOMCharacterData, 0x2933bf84)
COM_DOM_IID(IXMLDOMAttribute, 0x2933bf85)
COM_DOM_IID(IXMLDOMElement, 0x2933bf86)
COM_DOM_IID(IXMLDOMText, 0x2933bf87)
COM_DOM_IID(IXMLDOMComment, 0x2933bf88)
COM_DOM_IID(IXMLDOMProcessingInstruction, 0x2933bf89)
COM_DOM_IID(IXMLDOMCDATASection, 0x2933bf8a)
COM_DOM_IID(IXMLDOMDocumentType, 0x2933bf8b)
COM_DOM_IID(IXMLDOMDocument2, 0x2933bf95)
#undef COM_DOM_IID

__CRT_UUID_DECL(IXMLDOMDocumentFragment, 0x3efaa413, 0x272f, 0x11d2, 0x83, 0x6f, 0, 0, 0xf8, 0x7a, 0x77, 0x82)
__CRT_UUID_DECL(IXMLDOMParseError, 0x3efaa426, 0x272f, 0x11d2, 0x83, 0x6f, 0, 0, 0xf8, 0x7a, 0x77, 0x82)
