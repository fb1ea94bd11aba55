/*
 * Finds an element's position by climbing to the top and noting its rank among its siblings at
 * each level.
 */
#include "vantrel/toc/document_order.h"

namespace vantrel::toc {

DocumentOrder::Position DocumentOrder::positionOf(xml::Element element) {
    Position position;
    while (const xml::Element parent = element.parentElement()) {
        // The first miss ranks the whole list of siblings, so the others find theirs ready.
        if (!ranks_.find(element)) {
            std::size_t rank = 0;
            for (const xml::Element& sibling : parent.children()) ranks_.set(sibling, rank++);
        }
        position.push_back(*ranks_.find(element));
        element = parent;
    }
    // The ranks were gathered from the bottom up. The second child of the top element's third
    // child gives 1, 2 and becomes 2, 1.
    std::ranges::reverse(position);
    return position;
}

}  // namespace vantrel::toc
