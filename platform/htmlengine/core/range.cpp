#include "platform/htmlengine/core/range.h"

namespace html {
namespace {

// Passes word characters and inline tags in one direction, and stops right behind the last character.
Pointer wordBoundary(const Pointer& from, const Cell* (Pointer::*neighbour)() const,
                     void (Pointer::*step)()) {
    Pointer scan = from;
    Pointer boundary = scan;
    while (true) {
        const Cell* const cell = (scan.*neighbour)();
        const bool inWord = cell->kind == Cell::Kind::Character && !isSpace(cell->character);
        if (!inWord && (!cell->isTag() || cell->element->isBlock())) return boundary;
        (scan.*step)();
        if (inWord) boundary = scan;
    }
}

}  // namespace

Range Range::contentOf(const Element& element) {
    return {Pointer(element, Adjacency::AfterStart), Pointer(element, Adjacency::BeforeEnd)};
}

bool Range::isEmpty() const {
    const Cell* const stop = end().right();
    const Cell* cell = start().right();
    while (cell != stop && cell->isTag()) cell = cell->next;
    return cell == stop;
}

ElementPtr Range::parentElement() const {
    for (const ElementPtr& element : start().enclosingElements()) {
        if (end().left()->precedes(element->end())) return element;
    }
    return nullptr;
}

Range Range::expandedToWords() const {
    return {wordBoundary(start(), &Pointer::left, &Pointer::stepLeft),
            wordBoundary(end(), &Pointer::right, &Pointer::stepRight)};
}

}  // namespace html
