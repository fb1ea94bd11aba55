// The commands that a document knows: the six formats, RemoveFormat and Undo. Any other name is E_NOTIMPL.
#pragma once

#include "platform/htmlengine/base.h"

namespace htmlengine {

bool isCommandEnabled(html::TextView command, const html::Range& selection);
bool commandState(html::TextView command, const html::Range& selection);
// False when there was nothing to do.
bool executeCommand(html::TextView command, const html::Range& selection);

}  // namespace htmlengine
