#pragma once

#include <vector>

#include "platform/xmldom/core/document.h"

namespace xmldom::xpath {

// The nodes that `query` selects from `context`, in document order, with the prefixes of the document's
// selection namespaces. Throws Error for a query that is malformed or not supported.
std::vector<Node*> select(Node& context, StringView query);

}  // namespace xmldom::xpath
