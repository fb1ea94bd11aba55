/*
 * Reads, writes, cuts and removes style spans in the markup. Removal rests on cutting: the range
 * is split free at both ends first, so that only whole spans have to be taken out. Names to be
 * written pass through the same parser that later recognizes them.
 */
#include "drevel/style_spans.h"

#include <cwchar>
#include <utility>

namespace drevel {
namespace {

constexpr std::wstring_view stylePrefix = L"style";

void split(const Markup& markup, const Element& span, Pointer& position) {
    Range whole = markup.rangeAround(span);
    // When the position is at the span's very end, the first half's end tag must not come between the two.
    whole.end.setGravity(POINTER_GRAVITY_Right);
    markup.remove(span);
    // Right gravity carries the position behind the first half's end tag, and left gravity then
    // holds it before the second half's start tag: ab|cd in one span becomes ab in one, the
    // position, and cd in another.
    position.setGravity(POINTER_GRAVITY_Right);
    markup.insert(span, whole.start, position);
    position.setGravity(POINTER_GRAVITY_Left);
    markup.insert(markup.clone(span), position, whole.end);
}

}  // namespace

long parseStyleClass(const com::Bstr& className) {
    if (!className.view().starts_with(stylePrefix)) return 0;
    const long long number = std::wcstoll(className.get() + stylePrefix.size(), nullptr, 10);
    // A long has 32 bits here, so 3000000000 gives 0, where parsing straight to a long would clamp
    // it to 2147483647.
    return std::in_range<long>(number) ? static_cast<long>(number) : 0;
}

std::optional<com::Bstr> styleClassName(const com::Variant& number) {
    const std::optional<com::Variant> converted = number.tryConvert(VT_UI4);
    if (!converted) return std::nullopt;
    const com::Bstr className = com::concat(stylePrefix, std::to_wstring(converted->ulVal));
    // A span that is not read back as a style span could never be removed again.
    return parseStyleClass(className) != 0 ? std::optional(className) : std::nullopt;
}

long styleNumber(const Markup& markup, const Element& element) {
    return markup.tagOf(element) == TAGID_SPAN
               ? parseStyleClass(com::get(element, &IHTMLElement::get_className))
               : 0;
}

long styleNumberAt(const Markup& markup, const Pointer& position) {
    for (const Element& element : markup.elementsAround(position)) {
        if (const long number = styleNumber(markup, element)) return number;
    }
    return 0;
}

void insertStyleSpan(const Markup& markup, const com::Bstr& className, const Pointer& start,
                     const Pointer& end) {
    markup.insert(markup.create(TAGID_SPAN, L"class", className), start, end);
}

void splitStyleSpansAt(const Markup& markup, Pointer& position) {
    // split() leaves left gravity behind, so the caller's own is put back at the end.
    const POINTER_GRAVITY gravity = position.gravity();
    for (const Element& element : markup.elementsAround(position)) {
        if (styleNumber(markup, element) != 0) split(markup, element, position);
    }
    position.setGravity(gravity);
}

void removeStyleSpans(const Markup& markup, Range& range) {
    splitStyleSpansAt(markup, range.start);
    splitStyleSpansAt(markup, range.end);
    // No style span crosses an end of the range any more: with bc selected in a span abcd, there
    // are now spans a, bc and d, and only bc starts inside.
    for (const Element& element : markup.elementsStartingIn(range.start, range.end)) {
        if (styleNumber(markup, element) != 0) markup.remove(element);
    }
}

}  // namespace drevel
