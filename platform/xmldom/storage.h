#pragma once

#include "platform/xmldom/boundary.h"

namespace xmldom {

// From a path, a file URL, a stream or another document. False, with the reason in `lastLoad`, when the file
// cannot be opened or the input is ill-formed.
bool loadFrom(Document& document, const com::Variant& source);
// To a path, a file URL or a stream. A document that cannot be written leaves the destination alone.
void saveTo(const Document& document, const com::Variant& destination);

}  // namespace xmldom
