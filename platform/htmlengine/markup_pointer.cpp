#include "platform/htmlengine/markup_pointer.h"

#include "platform/htmlengine/element.h"

namespace htmlengine {
namespace {

using Kind = html::Cell::Kind;

MARKUP_CONTEXT_TYPE contextOf(Kind kind) {
    switch (kind) {
        case Kind::Character:
            return CONTEXT_TYPE_Text;
        case Kind::Start:
            return CONTEXT_TYPE_EnterScope;
        case Kind::End:
            return CONTEXT_TYPE_ExitScope;
        case Kind::NoScope:
            return CONTEXT_TYPE_NoScope;
        default:
            return CONTEXT_TYPE_None;
    }
}

// Steps over at most `limit` characters, or all when that is negative, and returns how many it were.
LONG readText(html::Pointer& pointer, LONG limit, OLECHAR* buffer) {
    LONG count = 0;
    for (; count != limit && pointer.right()->kind == Kind::Character; ++count, pointer.stepRight()) {
        if (buffer && limit >= 0) buffer[count] = pointer.right()->character;
    }
    return count;
}

}  // namespace

HRESULT MarkupPointer::Gravity(POINTER_GRAVITY* out) {
    return com::answer(out, [&] {
        return position_.gravity() == html::Gravity::Left ? POINTER_GRAVITY_Left : POINTER_GRAVITY_Right;
    });
}

HRESULT MarkupPointer::SetGravity(POINTER_GRAVITY gravity) {
    return com::guard([&] {
        com::require(gravity == POINTER_GRAVITY_Left || gravity == POINTER_GRAVITY_Right, E_INVALIDARG);
        position_.setGravity(gravity == POINTER_GRAVITY_Left ? html::Gravity::Left : html::Gravity::Right);
    });
}

HRESULT MarkupPointer::MoveAdjacentToElement(IHTMLElement* element, ELEMENT_ADJACENCY adjacency) {
    return com::guard([&] {
        using enum html::Adjacency;
        constexpr html::Adjacency places[] = {BeforeStart, AfterStart, BeforeEnd, AfterEnd};
        com::require(adjacency <= ELEM_ADJ_AfterEnd, E_INVALIDARG);
        position_.moveTo(html::Pointer(*nodeOf(element), places[adjacency]));
    });
}

HRESULT MarkupPointer::MoveToPointer(IMarkupPointer* other) {
    return com::guard([&] { position_.moveTo(positionOf(other)); });
}

HRESULT MarkupPointer::Right(BOOL move, MARKUP_CONTEXT_TYPE* context, IHTMLElement** element, LONG* length,
                             OLECHAR* text) {
    return com::guard([&] {
        html::Pointer behind = position_;
        const html::Cell& cell = *behind.right();
        const LONG count = readText(behind, length ? *length : -1, text);
        if (cell.element) behind.stepRight();
        if (context) *context = contextOf(cell.kind);
        if (element) com::store(element, document_->faceOf(cell.element));
        if (length) *length = count;
        if (move) position_ = behind;
    });
}

HRESULT MarkupPointer::CurrentScope(IHTMLElement** out) {
    return com::answer(out, [&] { return document_->faceOf(position_.scope()); });
}

HRESULT MarkupPointer::IsLeftOf(IMarkupPointer* other, BOOL* out) {
    return com::answer(out, [&] { return position_ < positionOf(other); });
}

HRESULT MarkupPointer::IsEqualTo(IMarkupPointer* other, BOOL* out) {
    return com::answer(out, [&] { return position_ == positionOf(other); });
}

void movePointers(const html::Range& range, IMarkupPointer* start, IMarkupPointer* end) {
    if (start) positionOf(start).moveTo(range.start());
    if (end) positionOf(end).moveTo(range.end());
}

}  // namespace htmlengine
