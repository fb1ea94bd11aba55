/*
 * Switches character formats over a range by editing the elements that give them. Both toggle()
 * and removeFormatting() gather the elements touching the range, take each wanted one out and put
 * clones back over what it held outside. The edits of one call share an undo unit, so a single
 * undo() takes them back together.
 */
#include "platform/htmlengine/core/formatting.h"

#include "platform/htmlengine/core/markup.h"

namespace html {
namespace {

constexpr Format formats[] = {
    {u"Bold", u"strong", u"b"},          {u"Italic", u"em", u"i"}, {u"Underline", u"u"},
    {u"StrikeThrough", u"strike", u"s"}, {u"Subscript", u"sub"},   {u"Superscript", u"sup"},
};

constexpr TextView otherFormattingTags[] = {u"big", u"font", u"small", u"tt"};

bool isFormatting(const Element& element) {
    return std::ranges::any_of(formats, [&](const Format& format) { return format.isGivenBy(element); }) ||
           std::ranges::count(otherFormattingTags, element.name()) != 0;
}

// Elements around the start come first, then those whose start tag lies in the range, so none is
// listed twice. The list is complete before cutOut() changes the chain.
std::vector<ElementPtr> elementsTouching(const Range& range) {
    std::vector<ElementPtr> elements = range.start().enclosingElements();
    for (const Cell *cell = range.start().right(), *stop = range.end().right(); cell != stop;
         cell = cell->next) {
        if (cell->kind == Cell::Kind::Start) elements.push_back(cell->element);
    }
    return elements;
}

// Leaves the element only over what it holds outside the range.
void cutOut(const ElementPtr& element, const Range& range) {
    Markup& markup = range.markup();
    // Taken before the removal, because an element in no markup has no content to point at. With
    // bold over "abcdef" and the range over "cd", clones go over "ab" and "ef".
    const Range content = Range::contentOf(*element);
    const auto keep = [&](const Pointer& start, const Pointer& end) {
        if (start < end && !Range(start, end).isEmpty()) markup.insertElement(element->clone(), start, end);
    };
    markup.removeElement(*element);
    keep(content.start(), range.start());
    keep(range.end(), content.end());
}

void cutOutAll(const Range& range, const auto& isWanted) {
    for (const ElementPtr& element : elementsTouching(range)) {
        if (isWanted(*element)) cutOut(element, range);
    }
}

}  // namespace

const Format* Format::find(TextView command) {
    const auto* const found = std::ranges::find_if(
        formats, [&](const Format& format) { return equalIgnoringCase(format.command, command); });
    return found == std::end(formats) ? nullptr : found;
}

bool Format::covers(const Range& range) const {
    auto depth = std::ranges::count_if(range.start().enclosingElements(),
                                       [this](const ElementPtr& element) { return isGivenBy(*element); });
    if (range.isEmpty()) return depth > 0;
    for (const Cell *cell = range.start().right(), *stop = range.end().right(); cell != stop;
         cell = cell->next) {
        // In <b>ab</b>c the depth is 1 at "a" and "b" but 0 at "c", so the whole is not covered.
        if (!cell->isTag() && depth == 0) return false;
        if (cell->isTag() && isGivenBy(*cell->element)) depth += cell->kind == Cell::Kind::Start ? 1 : -1;
    }
    return true;
}

void Format::toggle(const Range& range) const {
    const Markup::UndoUnit unit(range.markup(), command);
    // Asked before the cut, which takes the format away and would change the answer.
    const bool wasOn = covers(range);
    cutOutAll(range, [this](const Element& element) { return isGivenBy(element); });
    if (!wasOn) range.markup().insertElement(std::make_shared<Element>(tag), range.start(), range.end());
}

void removeFormatting(const Range& range) {
    const Markup::UndoUnit unit(range.markup(), u"RemoveFormat");
    cutOutAll(range, isFormatting);
}

}  // namespace html
