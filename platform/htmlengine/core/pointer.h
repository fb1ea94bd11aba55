#pragma once

#include <compare>

#include "platform/htmlengine/core/cell.h"

namespace html {

// The side that a pointer stays with when something is inserted exactly where it stands.
enum class Gravity { Left, Right };

enum class Adjacency { BeforeStart, AfterStart, BeforeEnd, AfterEnd };

// A position between two cells that stays right through every edit: it holds on to the cell on the side of
// its gravity. It keeps its markup alive. Asking an unpositioned pointer for its surroundings, or comparing
// pointers of different markups, throws std::invalid_argument.
class Pointer {
public:
    explicit Pointer(Gravity gravity = Gravity::Left) : gravity_(gravity) {}
    Pointer(const Pointer& position, Gravity gravity);
    Pointer(const Element& element, Adjacency adjacency, Gravity gravity = Gravity::Left);
    Pointer(const Pointer& other) : Pointer(other, other.gravity_) {}
    Pointer& operator=(const Pointer& other);
    ~Pointer() { letGo(); }

    Gravity gravity() const { return gravity_; }
    void setGravity(Gravity gravity) { *this = Pointer(*this, gravity); }

    bool isPositioned() const { return anchor_ != nullptr; }
    Markup& markup() const;
    const Cell* left() const { return rightCell()->previous; }
    const Cell* right() const { return rightCell(); }

    // Takes the other's position and keeps its own gravity.
    void moveTo(const Pointer& other);
    // Steps over one cell, unless it is the edge.
    void stepLeft();
    void stepRight();

    // The enclosing element that began last; null outside all elements.
    ElementPtr scope() const;
    // Every element that began on the left and ends on the right, innermost first.
    std::vector<ElementPtr> enclosingElements() const;

    std::strong_ordering operator<=>(const Pointer& other) const;
    bool operator==(const Pointer& other) const { return std::is_eq(*this <=> other); }

private:
    friend class Markup;

    Cell* rightCell() const;
    // The nearest start tag, from `cell` leftwards, whose element encloses this pointer.
    const Cell* enclosingStart(const Cell* cell) const;
    void placeBefore(Cell* cell) { holdOn(gravity_ == Gravity::Right ? cell : cell->previous); }
    void holdOn(Cell* cell);
    void letGo();

    std::shared_ptr<Markup> markup_;
    Gravity gravity_;
    Cell* anchor_ = nullptr;
    // Neighbours among the pointers of the same anchor.
    Pointer* previous_ = nullptr;
    Pointer* next_ = nullptr;
};

}  // namespace html
