#pragma once

#include "platform/htmlengine/core/pointer.h"

namespace html {

// A stretch of markup that holds on to its content: what is inserted at either end stays outside, and what is
// inserted at a collapsed range comes before it.
class Range {
public:
    // The two ends may come in either order.
    Range(const Pointer& one, const Pointer& other)
        : start_(std::min(one, other), Gravity::Right), end_(std::max(one, other), Gravity::Left) {}
    explicit Range(const Pointer& caret) : Range(caret, caret) {}
    static Range contentOf(const Element& element);

    const Pointer& start() const { return start_; }
    // An insertion into a collapsed range leaves `end_` behind.
    const Pointer& end() const { return end_ < start_ ? start_ : end_; }
    Markup& markup() const { return start_.markup(); }

    // Whether there is nothing but tags between the ends.
    bool isEmpty() const;
    // The innermost element that encloses both ends, or null.
    ElementPtr parentElement() const;
    // Grown to the white space, line breaks or blocks around it.
    Range expandedToWords() const;

    bool operator==(const Range& other) const { return start() == other.start() && end() == other.end(); }

private:
    Pointer start_;
    Pointer end_;
};

}  // namespace html
