/*
 * Turns a document's load report into a COM object for callers.
 */
#pragma once

#include "platform/xmldom/boundary.h"

namespace xmldom {

com::Ptr<IXMLDOMParseError> makeParseError(const LoadReport& report);

}  // namespace xmldom
