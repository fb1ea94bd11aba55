/*
 * Keeps content as a doubly linked chain of cells between two fixed edge cells, with a growing
 * order number on each cell so that positions compare without a walk. Public edits turn their
 * pointers into cells first, then open an undo unit and go through add() and drop(), which record
 * the change and call link() or unlink(). undo() calls link() and unlink() directly, so it leaves
 * no history of its own. Cells stay in the deque after being dropped, which keeps the recorded
 * addresses valid.
 */
#include "platform/htmlengine/core/markup.h"

#include <limits>
#include <span>
#include <stdexcept>
#include <unordered_map>
#include <utility>

namespace html {
namespace {

using Kind = Cell::Kind;

void requireOrdered(const Pointer& start, const Pointer& end) {
    if (end < start) throw std::invalid_argument("the range ends before it starts");
}

// Numbers a newly linked cell. When its neighbours leave no room, the smallest surrounding run whose numbers
// are sparse enough is spread out evenly, which costs logarithmic time on average.
void assignOrder(Cell* cell) {
    Cell* low = cell->previous;
    Cell* high = cell->next;
    // A gap of 1 has no number in between. With neighbours at 100 and 740 the cell gets 100 + 640
    // / 64 = 110, and the next one to its right 110 + 630 / 64 = 119.
    if (const std::uint64_t gap = high->order - low->order; gap > 1) {
        // Close to the left neighbour, because most insertions are followed by more on their right.
        cell->order = low->order + std::max<std::uint64_t>(gap / 64, 1);
        return;
    }
    std::uint64_t gaps = 2;
    // Once the span exceeds the square of the number of gaps, the step is at least that number, so
    // the orders stay distinct and below `high`. With neighbours 10 and 11, widened to 5 and 30,
    // there are 4 gaps and a span of 25; the step is 6 and the cells between get 11, 17 and 23.
    while (high->order - low->order <= gaps * gaps) {
        if (low->previous) {
            low = low->previous;
            ++gaps;
        }
        if (high->next) {
            high = high->next;
            ++gaps;
        }
    }
    const std::uint64_t gap = (high->order - low->order) / gaps;
    for (Cell* each = low->next; each != high; each = each->next) each->order = each->previous->order + gap;
}

// Unlinked copies of the cells from `first` up to `stop`, with the tags added that balance them.
std::deque<Cell> cloneCells(const Cell* first, const Cell* stop) {
    std::deque<Cell> copies;
    std::vector<const Element*> unclosed;
    std::unordered_map<const Element*, ElementPtr> clones;
    for (const Cell* cell = first; cell != stop; cell = cell->next) {
        Cell& copy = copies.emplace_back(Cell{.kind = cell->kind, .character = cell->character});
        const Element* const source = cell->element.get();
        if (!source) continue;
        const auto [clone, isNew] = clones.try_emplace(source);
        if (isNew) clone->second = source->clone();
        copy.element = clone->second;
        // An element first met at its end tag started before `first`. Its start tag goes to the
        // very front, so elements that end later come to stand further out.
        if (cell->kind == Kind::End && isNew) {
            copies.push_front({.kind = Kind::Start, .element = clone->second});
        }
        if (!source->end()->precedes(stop)) unclosed.push_back(source);
    }
    // The element opened last is closed first.
    for (; !unclosed.empty(); unclosed.pop_back()) {
        copies.push_back({.kind = Kind::End, .element = clones[unclosed.back()]});
    }
    return copies;
}

}  // namespace

Markup::UndoUnit::UndoUnit(Markup& markup, TextView title) : markup_(markup.shared_from_this()) {
    // The title is only put aside here; record() makes it a step at the first change, so a unit
    // without edits leaves nothing to undo.
    if (markup.openUnits_ == 0) markup.nextStep_ = Step{Text(title), markup.changes_.size()};
    ++markup.openUnits_;
}

Markup::Markup() {
    first_.next = &last_;
    last_.previous = &first_;
    last_.order = std::numeric_limits<std::uint64_t>::max();
}

// Unlinking, rather than just freeing the cells, clears the elements' links back to this markup.
// The observer goes first because unlink() would call it.
Markup::~Markup() {
    // Elements may outlive their markup.
    observer_ = nullptr;
    while (first_.next != &last_) unlink(first_.next);
}

ElementPtr Markup::find(TextView name) const {
    for (const Cell* cell = &first_; cell; cell = cell->next) {
        if (cell->element && cell->element->name() == name) return cell->element;
    }
    return nullptr;
}

void Markup::insertText(TextView text, const Pointer& target) {
    // Found once: adding in front of the same cell keeps the characters in order, whatever the
    // gravity of `target`.
    Cell* const before = cellAfter(target);
    const UndoUnit unit(*this);
    for (const char16_t character : text) add({.kind = Kind::Character, .character = character}, before);
}

void Markup::insertElement(const ElementPtr& element, const Pointer& start, const Pointer& end) {
    if (element->markup_) throw std::invalid_argument("the element is in a markup already");
    requireOrdered(start, end);
    Cell* const first = cellAfter(start);
    // Both cells are found before either tag is added. With `start` and `end` in one place and
    // `end` of left gravity, looking it up later would give the new start tag, and the end tag
    // would land in front of it.
    Cell* const stop = cellAfter(end);
    const UndoUnit unit(*this);
    add({.kind = element->hasScope() ? Kind::Start : Kind::NoScope, .element = element}, first);
    if (element->hasScope()) add({.kind = Kind::End, .element = element}, stop);
}

void Markup::removeElement(Element& element) {
    if (element.markup_ != this) throw std::invalid_argument("the element is not in this markup");
    const UndoUnit unit(*this);
    // The element stays alive through the dropped cells, which still own a share of it.
    if (element.hasScope()) drop(element.end_);
    drop(element.start_);
}

void Markup::remove(const Pointer& start, const Pointer& end) {
    requireOrdered(start, end);
    Cell* const outside = cellAfter(start)->previous;
    const Cell* const stop = cellAfter(end);
    const UndoUnit unit(*this);
    // `kept` is the last cell that stays. After a drop its next cell is already the one to look
    // at, so it advances only past cells that stay.
    for (Cell* kept = outside; kept->next != stop;) {
        Cell* const cell = kept->next;
        if (!cell->isTag()) {
            drop(cell);
        } else if (cell->kind == Kind::Start && cell->element->end_->precedes(stop)) {
            removeElement(*cell->element);
        } else {
            kept = cell;
        }
    }
}

void Markup::copy(const Pointer& start, const Pointer& end, const Pointer& target) {
    requireOrdered(start, end);
    Cell* const before = cellAfter(target);
    const UndoUnit unit(*this);
    // The clones are complete before the first is added, so the target may lie inside the copied
    // range.
    for (Cell& cell : cloneCells(start.right(), end.right())) add(std::move(cell), before);
}

std::optional<Text> Markup::undoTitle() const {
    if (steps_.empty() || openUnits_ > 0) return std::nullopt;
    return steps_.back().title;
}

bool Markup::undo() {
    if (!undoTitle()) return false;
    const std::size_t firstChange = steps_.back().firstChange;
    const auto movedAway = [this](const Change& change) {
        const ElementPtr& element = change.cell->element;
        return element && element->markup_ && element->markup_ != this;
    };
    // Checked before anything is changed: linking such an element again would tear it from the
    // markup that holds it now.
    if (std::ranges::any_of(std::span(changes_).subspan(firstChange), movedAway)) return false;

    // Backwards, because the `previous` that a dropped cell remembers is its neighbour again only
    // when the later changes are gone.
    for (; changes_.size() > firstChange; changes_.pop_back()) {
        const auto [cell, added] = changes_.back();
        added ? unlink(cell) : link(cell);
    }
    steps_.pop_back();
    return true;
}

void Markup::forgetHistory() {
    if (openUnits_ > 0) throw std::logic_error("an undo unit is open");
    changes_ = std::vector<Change>();
    steps_ = std::vector<Step>();
}

void Markup::reportChange() const {
    if (observer_) observer_();
}

Pointer Markup::pointerBefore(Cell* cell) {
    Pointer pointer;
    pointer.markup_ = shared_from_this();
    pointer.placeBefore(cell);
    return pointer;
}

Cell* Markup::cellAfter(const Pointer& pointer) const {
    if (&pointer.markup() != this) throw std::invalid_argument("the pointer is in another markup");
    return pointer.rightCell();
}

void Markup::add(Cell cell, Cell* before) {
    Cell* const added = &cells_.emplace_back(std::move(cell));
    added->previous = before->previous;
    record({added, true});
    link(added);
}

void Markup::drop(Cell* cell) {
    record({cell, false});
    unlink(cell);
}

void Markup::record(Change change) {
    if (nextStep_) steps_.push_back(*std::exchange(nextStep_, std::nullopt));
    changes_.push_back(change);
}

// Links the cell after its `previous`, which a dropped cell remembers.
void Markup::link(Cell* cell) {
    cell->next = cell->previous->next;
    cell->previous->next = cell->next->previous = cell;
    assignOrder(cell);
    if (Element* const element = cell->element.get()) {
        element->markup_ = this;
        // A cell without scope passes both tests and becomes start and end at once.
        if (cell->kind != Kind::End) element->start_ = cell;
        if (cell->kind != Kind::Start) element->end_ = cell;
    }
    reportChange();
}

void Markup::unlink(Cell* cell) {
    // holdOn() takes the pointer out of this cell's list, so the loop ends when the list is empty.
    // Moving to the neighbour on the side of its gravity keeps the pointer in the same place.
    while (Pointer* const pointer = cell->pointers) {
        pointer->holdOn(pointer->gravity_ == Gravity::Left ? cell->previous : cell->next);
    }
    cell->previous->next = cell->next;
    cell->next->previous = cell->previous;
    if (Element* const element = cell->element.get()) {
        if (cell->kind != Kind::End) element->start_ = nullptr;
        if (cell->kind != Kind::Start) element->end_ = nullptr;
        // With one tag gone the element still belongs here, so removeElement() can go on to drop
        // the other.
        if (!element->start_ && !element->end_) element->markup_ = nullptr;
    }
    reportChange();
}

}  // namespace html
