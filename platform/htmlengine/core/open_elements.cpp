/*
 * Holds started elements, each with a pointer to its start, and inserts them when they end. An
 * inline element that ends beneath others leaves an empty entry, so the depths recorded for those
 * above stay right; closeFrom() pops it later.
 */
#include "platform/htmlengine/core/open_elements.h"

namespace html {

void OpenElements::open(const ElementPtr& element) {
    // Left gravity keeps the start in front of what is then written at the cursor.
    stack_.push_back({element, Pointer(cursor_, Gravity::Left)});
    depthsByName_[element->name()].push_back(stack_.size());
}

void OpenElements::close(Names names, Names barriers) {
    const std::size_t depth = innermost(names);
    // An equal depth passes, so a name may be its own barrier.
    if (depth == 0 || innermost(barriers) > depth) return;
    Entry& entry = stack_[depth - 1];
    if (entry.element->isBlock() || depth == stack_.size()) {
        closeFrom(depth);
    } else {
        finish(entry);
    }
}

std::size_t OpenElements::innermost(Names names) const {
    std::size_t depth = 0;
    for (const TextView name : names) {
        const auto found = depthsByName_.find(name);
        if (found != depthsByName_.end() && !found->second.empty()) {
            depth = std::max(depth, found->second.back());
        }
    }
    return depth;
}

void OpenElements::closeFrom(std::size_t depth) {
    for (; stack_.size() >= depth; stack_.pop_back()) {
        if (stack_.back().element) finish(stack_.back());
    }
}

void OpenElements::finish(Entry& entry) {
    cursor_.markup().insertElement(entry.element, entry.start, cursor_);
    depthsByName_[entry.element->name()].pop_back();
    entry.element = nullptr;
}

}  // namespace html
