// An element that must outlive the DOM it was read from.
#pragma once

#include "vantrel/foundation/model_access.h"

namespace vantrel {

class KeptElement {
public:
    void keep(xml::Element element) { element_ = std::move(element); }
    xml::Element element() const { return element_; }

    // Tried once, however many owners ask. The original stays until the host's copy is in place.
    void moveTo(IQorDocument* temporary) {
        if (released_) return;
        require(temporary, E_INVALIDARG);
        released_ = true;
        element_ = copyToTemporaryDocument(element(), temporary);
    }

private:
    xml::Element element_;
    bool released_ = false;
};

}  // namespace vantrel
