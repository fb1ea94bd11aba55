#pragma once

#include "vantrel/toc/element_map.h"

namespace vantrel::toc {

// Positions in a document that does not change meanwhile. Each list of siblings is counted once, so that
// sorting a long one does not take quadratic time.
class DocumentOrder {
public:
    // The ranks among siblings from the top down. Positions compare in document order.
    using Position = std::vector<std::size_t>;

    Position positionOf(xml::Element element);

private:
    ElementMap<std::size_t> ranks_;
};

}  // namespace vantrel::toc
