#pragma once

#include <map>
#include <optional>
#include <set>
#include <vector>

#include "platform/xmldom/core/entities.h"

namespace xmldom {

// What a parser that does not validate takes from a document type: entities and attribute defaults. Only the
// internal subset is read.
class Dtd {
public:
    struct AttributeList {
        std::set<String, std::less<>> declared;
        // Attributes of a type other than CDATA, whose spaces are collapsed.
        std::set<String, std::less<>> tokenized;
        std::vector<std::pair<String, String>> defaults;
    };

    // Reads the declaration behind "<!DOCTYPE" and returns its name.
    StringView read(Scanner& in);

    Entities& entities() { return entities_; }
    const AttributeList* attributesOf(StringView element) const;

private:
    void readDeclarations(Scanner& in);
    void readDeclaration(Scanner& in);
    void readParameterReference(Scanner& in);
    void readEntity(Scanner& in);
    void readAttributeList(Scanner& in);
    void readAttribute(Scanner& in, AttributeList& list);

    Entities entities_;
    std::map<String, AttributeList, std::less<>> attributeLists_;
};

}  // namespace xmldom
