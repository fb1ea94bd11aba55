#pragma once

#include "drevel/commands.h"

namespace drevel {

// A key that the editor handles in place of the engine.
struct Shortcut {
    LONG keyCode;
    VARIANT_BOOL ctrlKey;
    void (*action)(const Commands&);
};

// The shortcut that a key event in the document's body stands for, or null.
const Shortcut* findShortcut(const EditDocument& document, DISPID eventId, IHTMLEventObj* event);

}  // namespace drevel
