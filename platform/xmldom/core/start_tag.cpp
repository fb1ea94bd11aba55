/*
 * Collects one start tag into a list of attributes whose values lie end to end in one buffer. They
 * are kept as offsets because the buffer may move as it grows. Defaults are added behind the
 * written attributes, and only then are spaces collapsed, so that both kinds are covered. Names
 * are views into the scanned text or the list of defaults.
 */
#include "platform/xmldom/core/start_tag.h"

namespace xmldom {

void StartTag::read(Scanner& in, Dtd& dtd) {
    name_ = in.qualifiedName();
    attributes_.clear();
    values_.clear();
    while (in.skipSpace() && in.peek() != u'>' && in.peek() != u'/') {
        const StringView name = in.qualifiedName();
        in.expectEquals();
        const size_t start = values_.size();
        dtd.entities().readAttributeValue(in, values_);
        attributes_.push_back({name, start, values_.size() - start});
    }
    if (const Dtd::AttributeList* list = dtd.attributesOf(name_)) {
        addDefaults(in, *list, dtd.entities());
        for (Attribute& attribute : attributes_) {
            if (list->tokenized.contains(attribute.name)) collapseSpaces(attribute);
        }
    }
}

void StartTag::addDefaults(const Scanner& in, const Dtd::AttributeList& list, Entities& entities) {
    std::set<StringView> written;
    for (const Attribute& attribute : attributes_) written.insert(attribute.name);
    for (const auto& [name, value] : list.defaults) {
        if (written.contains(name)) continue;
        // Charged as if written out: a default id of "x" costs 2 + 1 + 4 characters.
        entities.charge(in, name.size() + value.size() + StringView(u" =''").size());
        attributes_.push_back({name, values_.size(), value.size()});
        values_ += value;
    }
}

// Works in place, since writing never overtakes reading, and leaves other offsets alone. "  a  b "
// shrinks to "a b " and then loses its last space, for length 3.
void StartTag::collapseSpaces(Attribute& attribute) {
    char16_t* const collapsed = values_.data() + attribute.start;
    size_t length = 0;
    for (const char16_t c : valueOf(attribute)) {
        if (c != u' ' || (length > 0 && collapsed[length - 1] != u' ')) collapsed[length++] = c;
    }
    attribute.length = length > 0 && collapsed[length - 1] == u' ' ? length - 1 : length;
}

}  // namespace xmldom
