#pragma once

#include <vector>

#include "platform/xmldom/core/node.h"

namespace xmldom {

// Sorts nodes of one tree into document order and drops duplicates. It visits only the branches that lead to
// them, so a few nodes of a large document cost little.
void sortInDocumentOrder(std::vector<Node*>& nodes);

}  // namespace xmldom
