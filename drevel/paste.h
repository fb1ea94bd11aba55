// The engine is never allowed to paste or drop: it would bring in markup that the editor cannot edit.
#pragma once

#include "drevel/page_events.h"

namespace drevel {

// Keeps the engine from acting on the document's current event.
void cancelDefaultAction(const EditDocument& document);

// Replaces the selection by the clipboard's content, reduced to what the editor supports.
void pasteClipboard(const EditDocument& document, const PageEvents& events);

// Refuses every drop.
void onDragOver(const EditDocument& document);

}  // namespace drevel
