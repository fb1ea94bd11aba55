#pragma once

#include "platform/htmlengine/base.h"

namespace htmlengine {

// TAGID_UNKNOWN for a name that HTML 4 does not have.
ELEMENT_TAG_ID tagIdOf(html::TextView name);
// E_INVALIDARG for an id without a name.
html::TextView tagNameOf(ELEMENT_TAG_ID id);

}  // namespace htmlengine
