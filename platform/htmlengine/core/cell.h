#pragma once

#include <cstdint>

#include "platform/htmlengine/core/element.h"

namespace html {

class Pointer;

// One character or tag in the chain that a markup consists of.
struct Cell {
    enum class Kind : std::uint8_t {
        Edge,  // closes the chain at either end
        Character,
        Start,
        End,
        NoScope,
    };

    Kind kind = Kind::Edge;
    char16_t character = 0;
    ElementPtr element = nullptr;
    Cell* previous = nullptr;
    Cell* next = nullptr;
    // The first of the pointers that hold on to this cell.
    Pointer* pointers = nullptr;
    // Grows along the chain, so that positions compare in constant time.
    std::uint64_t order = 0;

    bool isTag() const { return kind == Kind::Start || kind == Kind::End; }
    bool precedes(const Cell* other) const { return order < other->order; }
};

}  // namespace html
