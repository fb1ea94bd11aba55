#pragma once

#include <string>

#include "platform/xmldom/core/document.h"

// The writer adds the namespace declarations that are missing and ends lines with CR LF. Rather than write
// what would not parse back, it throws Error: for a prefix that was made without a namespace and is declared
// nowhere, and for a character in a name, comment or instruction that the encoding cannot hold.
namespace xmldom {

// The markup of a node. A string has no encoding, so a document's declaration comes without one.
String toXml(const Node& node);
// The same with the declaration as it stands, for loading into another document.
String toXmlWithEncoding(const Node& node);
// A document as a file, in the encoding that it declares.
std::string toBytes(const Document& document);

}  // namespace xmldom
