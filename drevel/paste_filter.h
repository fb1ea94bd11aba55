#pragma once

#include "drevel/page_events.h"

namespace drevel {

// Copies the text of `source` to `target`, inside new elements for those of its elements that the whitelist
// knows. The target has right gravity and ends up behind the copy.
void copyFragment(const EditDocument& document, const PageEvents& events, const Range& source,
                  Pointer& target);

}  // namespace drevel
