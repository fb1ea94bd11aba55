#pragma once

#include <string>

#include "platform/xmldom/core/document.h"

namespace xmldom {

// Both replace the content of the document and leave their report in its `lastLoad`. When the input is
// ill-formed they return false and the document is empty.
bool loadText(Document& document, String text);
bool loadBytes(Document& document, std::string bytes);

}  // namespace xmldom
