/*
 * Keeps a position between two cells by holding on to one of them: the right one with right
 * gravity, the left one with left gravity. New cells in that gap therefore fall on the other side.
 * Pointers on the same cell form a linked list that starts in the cell, through which the markup
 * moves them along when the cell is unlinked.
 */
#include "platform/htmlengine/core/pointer.h"

#include <stdexcept>

#include "platform/htmlengine/core/markup.h"

namespace html {

Pointer::Pointer(const Pointer& position, Gravity gravity) : gravity_(gravity) { moveTo(position); }

Pointer::Pointer(const Element& element, Adjacency adjacency, Gravity gravity) : gravity_(gravity) {
    const bool inside = adjacency == Adjacency::AfterStart || adjacency == Adjacency::BeforeEnd;
    if (!element.markup_) throw std::invalid_argument("the element is in no markup");
    if (inside && !element.hasScope()) throw std::invalid_argument("the element has no inside");

    const bool atStart = adjacency == Adjacency::BeforeStart || adjacency == Adjacency::AfterStart;
    const bool before = adjacency == Adjacency::BeforeStart || adjacency == Adjacency::BeforeEnd;
    Cell* const tag = atStart ? element.start_ : element.end_;
    markup_ = element.markup_->shared_from_this();
    // "After" a tag is stored as before its right neighbour. Without scope both tags are one cell,
    // so the two outer positions lie on either side of it.
    placeBefore(before ? tag : tag->next);
}

Pointer& Pointer::operator=(const Pointer& other) {
    if (this != &other) {
        gravity_ = other.gravity_;
        moveTo(other);
    }
    return *this;
}

Markup& Pointer::markup() const {
    if (!markup_) throw std::invalid_argument("the pointer is not positioned");
    return *markup_;
}

void Pointer::moveTo(const Pointer& other) {
    if (other.isPositioned()) {
        placeBefore(other.rightCell());
    } else {
        letGo();
    }
    // Last, because this may release the final share of the old markup, whose cells the pointer
    // must have left by then.
    markup_ = other.markup_;
}

void Pointer::stepLeft() {
    if (left()->kind != Cell::Kind::Edge) placeBefore(rightCell()->previous);
}

void Pointer::stepRight() {
    if (right()->kind != Cell::Kind::Edge) placeBefore(rightCell()->next);
}

ElementPtr Pointer::scope() const {
    const Cell* const start = enclosingStart(left());
    return start ? start->element : nullptr;
}

std::vector<ElementPtr> Pointer::enclosingElements() const {
    std::vector<ElementPtr> elements;
    for (const Cell* start = enclosingStart(left()); start; start = enclosingStart(start->previous)) {
        elements.push_back(start->element);
    }
    return elements;
}

std::strong_ordering Pointer::operator<=>(const Pointer& other) const {
    if (&markup() != &other.markup()) throw std::invalid_argument("the pointers are in different markups");
    // Comparing right-hand cells makes pointers in the same gap equal, whatever their gravity.
    return right()->order <=> other.right()->order;
}

Cell* Pointer::rightCell() const {
    if (!anchor_) throw std::invalid_argument("the pointer is not positioned");
    return gravity_ == Gravity::Right ? anchor_ : anchor_->next;
}

const Cell* Pointer::enclosingStart(const Cell* cell) const {
    const Cell* const here = left();
    // As elements may overlap, a start tag on the left is not enough; its end must lie right of
    // the pointer. Behind "c" in <b>a<i>b</b>c</i> the search passes over B and finds I.
    while (cell && !(cell->kind == Cell::Kind::Start && here->precedes(cell->element->end_))) {
        cell = cell->previous;
    }
    return cell;
}

void Pointer::holdOn(Cell* cell) {
    letGo();
    anchor_ = cell;
    next_ = cell->pointers;
    if (next_) next_->previous_ = this;
    cell->pointers = this;
}

// The first pointer in a list has no previous one, so there the cell's own link is changed.
void Pointer::letGo() {
    if (!anchor_) return;
    (previous_ ? previous_->next_ : anchor_->pointers) = next_;
    if (next_) next_->previous_ = previous_;
    anchor_ = nullptr;
    previous_ = next_ = nullptr;
}

}  // namespace html
