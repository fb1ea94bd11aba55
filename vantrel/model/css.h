#pragma once

#include "vantrel/foundation/xml.h"

namespace vantrel {

// The text of a CSS stylesheet element: one rule for each of its style children.
std::wstring cssText(const xml::Element& stylesheet);

}  // namespace vantrel
