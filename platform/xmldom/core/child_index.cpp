/*
 * Finds children of a linked list by number, starting from the nearest known position. count()
 * creates a cursor for a long list, at() moves it, and added() and removing() keep it true as the
 * list changes. Every change to a list with a cursor must therefore be reported, or later answers
 * are wrong.
 */
#include "platform/xmldom/core/child_index.h"

namespace xmldom {
namespace {

// Up to this length, walking the list is cheaper than remembering anything.
constexpr size_t shortList = 16;

size_t distance(size_t a, size_t b) { return a < b ? b - a : a - b; }

}  // namespace

size_t ChildIndex::count(const Node& parent) {
    if (const Cursor* cursor = find(parent)) return cursor->count;
    size_t count = 0;
    for (const Node* child = parent.firstChild(); child; child = child->next()) ++count;
    if (count > shortList) cursors_[&parent].count = count;
    return count;
}

Node* ChildIndex::at(const Node& parent, size_t index) {
    const size_t length = count(parent);
    if (index >= length) return nullptr;

    // Starts at the nearer end: of 100 children, index 70 is reached from 99 in 29 steps. A cursor
    // kept at 60 needs only 10 and is preferred.
    Cursor cursor = index <= length / 2 ? Cursor{length, 0, parent.firstChild()}
                                        : Cursor{length, length - 1, parent.lastChild()};
    // Looked up after count(), which may just have created the cursor, still without a node.
    Cursor* kept = find(parent);
    if (kept && kept->node && distance(kept->index, index) < distance(cursor.index, index)) cursor = *kept;
    // NOLINTBEGIN(clang-analyzer-core.CallAndMessage): every index below the length has a child
    for (; cursor.index < index; ++cursor.index) cursor.node = cursor.node->next();
    for (; cursor.index > index; --cursor.index) cursor.node = cursor.node->previous();
    // NOLINTEND(clang-analyzer-core.CallAndMessage)
    if (kept) *kept = cursor;
    return cursor.node;
}

// The child must already be linked, as its parent and neighbours are read.
void ChildIndex::added(const Node& child) {
    Cursor* cursor = find(*child.parent());
    if (!cursor) return;
    ++cursor->count;
    // A child at the end, or right after the remembered one, leaves the remembered index as it
    // was.
    if (!child.next() || child.previous() == cursor->node) return;
    if (child.next() == cursor->node) {
        ++cursor->index;
    } else {
        // Finding out on which side of the cursor the child went would take a walk.
        cursor->node = nullptr;
    }
}

// Must be called while the child is still linked. If it is the remembered child, its successor
// takes over the same index.
void ChildIndex::removing(const Node& child) {
    Cursor* cursor = find(*child.parent());
    if (!cursor) return;
    --cursor->count;
    cursor->node = cursor->node == &child ? child.next() : nullptr;
}

// Cursors are keyed by address, so one left behind could be mistaken for that of a later node at
// the same place.
void ChildIndex::forget(const Node& parent) {
    if (!cursors_.empty()) cursors_.erase(&parent);
}

ChildIndex::Cursor* ChildIndex::find(const Node& parent) {
    if (cursors_.empty()) return nullptr;
    const auto found = cursors_.find(&parent);
    return found == cursors_.end() ? nullptr : &found->second;
}

}  // namespace xmldom
