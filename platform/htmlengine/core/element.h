#pragma once

#include <memory>
#include <vector>

#include "platform/htmlengine/core/text.h"

namespace html {

class Markup;
struct Cell;

struct Attribute {
    Text name;
    Text value;
};

enum class Match { IgnoringCase, Exactly };

inline bool matches(TextView a, TextView b, Match match) {
    return match == Match::Exactly ? a == b : equalIgnoringCase(a, b);
}

// A tag with its attributes. It exists on its own and may be put into a markup, taken out and put in again.
class Element {
public:
    // The name of comments and declarations, whose text is not kept.
    static constexpr TextView commentName = u"!";

    explicit Element(TextView name, std::vector<Attribute> attributes = {});
    Element(const Element&) = delete;
    Element& operator=(const Element&) = delete;

    // In lower case.
    const Text& name() const { return name_; }
    bool isBlock() const;
    // False for elements that cannot have content, such as BR.
    bool hasScope() const;
    // Whether the content is text in which neither tags nor character references are recognised.
    bool holdsRawText() const;
    bool belongsInHead() const;

    const std::vector<Attribute>& attributes() const { return attributes_; }
    // Null when there is no such attribute.
    const Text* attribute(TextView name, Match match = Match::IgnoringCase) const;
    void setAttribute(TextView name, TextView value, Match match = Match::IgnoringCase);
    void setAttributes(std::vector<Attribute> attributes) { attributes_ = std::move(attributes); }

    // Same tag and attributes, in no markup.
    std::shared_ptr<Element> clone() const { return std::make_shared<Element>(name_, attributes_); }

    // All null while the element is in no markup. An element without scope starts and ends in one cell.
    Markup* markup() const { return markup_; }
    const Cell* start() const { return start_; }
    const Cell* end() const { return end_; }

    // The object that stands for this element to the outside, while there is one. A clone has none.
    void* face() const { return face_; }
    void setFace(void* face) { face_ = face; }

private:
    friend class Markup;
    friend class Pointer;

    std::size_t indexOf(TextView name, Match match) const;

    Text name_;
    unsigned traits_;
    std::vector<Attribute> attributes_;
    Markup* markup_ = nullptr;
    Cell* start_ = nullptr;
    Cell* end_ = nullptr;
    void* face_ = nullptr;
};

using ElementPtr = std::shared_ptr<Element>;

}  // namespace html
