#pragma once

#include "platform/htmlengine/core/range.h"

namespace html {

// The range as well-nested HTML, without comments. Where elements overlap, an inline one is written in
// pieces. Elements that begin before the range are left out.
Text write(const Range& range);

}  // namespace html
