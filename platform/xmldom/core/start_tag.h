#pragma once

#include <vector>

#include "platform/xmldom/core/dtd.h"

namespace xmldom {

// The name and attributes of a start tag, before namespaces are applied. One object serves for every tag of a
// document, so that reading a tag allocates nothing.
class StartTag {
public:
    struct Attribute {
        StringView name;
        size_t start;
        size_t length;
    };

    // Reads from behind "<" up to the closing ">" or "/>".
    void read(Scanner& in, Dtd& dtd);

    StringView name() const { return name_; }
    const std::vector<Attribute>& attributes() const { return attributes_; }
    StringView valueOf(const Attribute& attribute) const {
        return StringView(values_).substr(attribute.start, attribute.length);
    }

private:
    void addDefaults(const Scanner& in, const Dtd::AttributeList& list, Entities& entities);
    void collapseSpaces(Attribute& attribute);

    StringView name_;
    std::vector<Attribute> attributes_;
    String values_;
};

}  // namespace xmldom
