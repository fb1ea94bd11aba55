// What a holder part needs of the class that takes it in.
#pragma once

#include "vantrel/foundation/xml.h"

namespace vantrel {

class XmlChildHandler {
protected:
    ~XmlChildHandler() = default;

    // Fails unless the owner may answer now. A lazy owner resolves here.
    virtual void ensureReady() = 0;
    virtual void handleChild(const xml::Element& child) = 0;

    // The file decides how deep containers nest.
    void handleChildren(const xml::Element& container) {
        com::requireStack();
        for (const xml::Element& child : container.children()) handleChild(child);
    }
};

}  // namespace vantrel
