// A style span is a SPAN whose class is "style" followed by a number other than 0.
#pragma once

#include <optional>

#include "drevel/markup.h"

namespace drevel {

// 0 for a class that names no style, or one whose number does not fit a long.
long parseStyleClass(const com::Bstr& className);
// Nothing for a value that is no style number.
std::optional<com::Bstr> styleClassName(const com::Variant& number);

// 0 for an element that is no style span.
long styleNumber(const Markup& markup, const Element& element);
// The number of the nearest style span around the position, or 0.
long styleNumberAt(const Markup& markup, const Pointer& position);

void insertStyleSpan(const Markup& markup, const com::Bstr& className, const Pointer& start,
                     const Pointer& end);
// Cuts every style span around the position in two, and leaves the position between the halves.
void splitStyleSpansAt(const Markup& markup, Pointer& position);
// Spans that reach out of the range keep what they hold outside it.
void removeStyleSpans(const Markup& markup, Range& range);

}  // namespace drevel
