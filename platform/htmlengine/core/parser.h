#pragma once

#include "platform/htmlengine/core/range.h"

namespace html {

// Parses anything into a new markup with HTML, HEAD and BODY. White space is collapsed as it would be shown.
// Returns the stretch between the StartFragment and EndFragment comments, or else the content of the body.
Range parse(TextView source);

// Parses the clipboard's "HTML Format": a header of byte offsets, then UTF-8 up to the first zero byte.
Range parseClipboardFormat(std::string_view data);

}  // namespace html
