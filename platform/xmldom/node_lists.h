#pragma once

#include <vector>

#include "platform/xmldom/boundary.h"

namespace xmldom {

// These two follow the tree as it changes.
com::Ptr<IXMLDOMNodeList> makeChildList(Node& parent);
com::Ptr<IXMLDOMNamedNodeMap> makeAttributeMap(Node& element);

// These two keep the nodes that they were made with.
com::Ptr<IXMLDOMNodeList> makeSelection(const std::vector<Node*>& nodes);
com::Ptr<IXMLDOMNodeList> selectByTagName(Node& root, StringView name);

// Takes an attribute, if there is one, off its element and returns it.
NodeRef detached(NodeRef attribute);

}  // namespace xmldom
