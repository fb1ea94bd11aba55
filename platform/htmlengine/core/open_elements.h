#pragma once

#include <deque>
#include <map>
#include <span>

#include "platform/htmlengine/core/markup.h"

namespace html {

// The elements whose end the parser has not met yet. Each goes into the markup when it ends. No operation
// searches the stack, so the depth of nesting costs nothing.
class OpenElements {
public:
    using Names = std::span<const TextView>;

    // `cursor` is where the parser writes; it has right gravity.
    explicit OpenElements(const Pointer& cursor) : cursor_(cursor) {}

    void open(const ElementPtr& element);
    bool contains(TextView name) const { return innermost({&name, 1}) != 0; }
    // Ends the innermost element called one of `names`, unless one of `barriers` is open inside it. A block
    // takes everything inside it along; an inline element ends alone and overlaps the rest.
    void close(Names names, Names barriers);
    void closeAll() { closeFrom(1); }

private:
    struct Entry {
        ElementPtr element;  // null once it has ended
        Pointer start;
    };

    // Depths count from 1; 0 means none.
    std::size_t innermost(Names names) const;
    void closeFrom(std::size_t depth);
    void finish(Entry& entry);

    const Pointer& cursor_;
    std::deque<Entry> stack_;
    std::map<Text, std::vector<std::size_t>, std::less<>> depthsByName_;
};

}  // namespace html
