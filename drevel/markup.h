// The engine's markup services as values.
#pragma once

#include <vector>

#include "platform/com/call.h"
#include "platform/com/html_interfaces.h"

namespace drevel {

using Element = com::Ptr<IHTMLElement>;

// What a pointer stepped over. Text has no element.
struct Token {
    MARKUP_CONTEXT_TYPE context = CONTEXT_TYPE_None;
    Element element;
};

// A position in markup. It has left gravity unless it is told otherwise.
class Pointer {
public:
    explicit Pointer(com::Ptr<IMarkupPointer> pointer) : pointer_(std::move(pointer)) {}
    // A copy would move along with the original; Markup makes new pointers.
    Pointer(Pointer&&) = default;
    Pointer& operator=(Pointer&&) = default;

    IMarkupPointer* get() const { return pointer_.get(); }

    POINTER_GRAVITY gravity() const;
    void setGravity(POINTER_GRAVITY gravity);
    void moveTo(const Pointer& other);
    void moveTo(const Element& element, ELEMENT_ADJACENCY adjacency);
    Token stepRight();

    bool operator<(const Pointer& other) const;
    bool operator==(const Pointer& other) const;

private:
    com::Ptr<IMarkupPointer> pointer_;
};

struct Range {
    Pointer start;
    Pointer end;
};

// Parsed markup outside the document; the container keeps it alive.
struct Fragment {
    com::Ptr<IMarkupContainer> container;
    Range range;
};

class Markup {
public:
    explicit Markup(const com::Ptr<IHTMLDocument2>& document);

    Pointer pointerAt(const Pointer& position) const;
    Pointer pointerAt(const Element& element, ELEMENT_ADJACENCY adjacency) const;
    // From before the start tag to after the end tag.
    Range rangeAround(const Element& element) const;
    Range rangeOf(const com::Ptr<IHTMLTxtRange>& text) const;
    void moveTextRange(const com::Ptr<IHTMLTxtRange>& text, const Pointer& start, const Pointer& end) const;

    ELEMENT_TAG_ID tagOf(const Element& element) const;
    // Innermost first.
    std::vector<Element> elementsAround(const Pointer& position) const;
    // The elements that are entered left of `end`, in document order.
    std::vector<Element> elementsStartingIn(const Pointer& start, const Pointer& end) const;

    Element create(ELEMENT_TAG_ID tag) const;
    // Whatever the value holds, the element gets this one attribute.
    Element create(ELEMENT_TAG_ID tag, std::wstring_view attribute, std::wstring_view value) const;
    Element clone(const Element& element) const;
    Fragment parse(HGLOBAL clipboardHtml) const;

    void insert(const Element& element, const Pointer& start, const Pointer& end) const;
    void insertText(std::wstring text, const Pointer& target) const;
    void copy(const Pointer& start, const Pointer& end, const Pointer& target) const;
    // The content stays.
    void remove(const Element& element) const;
    void remove(const Range& range) const;

private:
    friend class UndoUnit;

    Pointer newPointer() const;

    com::Ptr<IMarkupServices> services_;
};

// Makes the edits during its life one undo step, also when one of them fails.
class UndoUnit {
public:
    UndoUnit(const Markup& markup, std::wstring title);
    UndoUnit(const UndoUnit&) = delete;
    UndoUnit& operator=(const UndoUnit&) = delete;
    ~UndoUnit() { services_->EndUndoUnit(); }

private:
    com::Ptr<IMarkupServices> services_;
};

}  // namespace drevel
