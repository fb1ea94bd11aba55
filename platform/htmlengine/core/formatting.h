#pragma once

#include "platform/htmlengine/core/range.h"

namespace html {

// A character format that a command switches on and off.
struct Format {
    TextView command;
    // The element that the command writes.
    TextView tag;
    // Another element of the same meaning.
    TextView synonym = {};

    // Null when the command, in whatever case, is no format.
    static const Format* find(TextView command);

    bool isGivenBy(const Element& element) const {
        return element.name() == tag || element.name() == synonym;
    }
    // Whether all the text of the range has the format; for an empty range, whether its position has.
    bool covers(const Range& range) const;
    void toggle(const Range& range) const;
};

// Takes all character formatting off the range. Links and spans stay.
void removeFormatting(const Range& range);

}  // namespace html
