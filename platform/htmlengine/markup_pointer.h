#pragma once

#include "platform/htmlengine/document.h"

namespace htmlengine {

class MarkupPointer final : public com::Object<MarkupPointer, com::Defaults<IMarkupPointer>> {
public:
    explicit MarkupPointer(com::Ptr<Document> document) : document_(std::move(document)) {}

    html::Pointer& position() { return position_; }

    STDMETHODIMP Gravity(POINTER_GRAVITY* out) override;
    STDMETHODIMP SetGravity(POINTER_GRAVITY gravity) override;
    STDMETHODIMP MoveAdjacentToElement(IHTMLElement* element, ELEMENT_ADJACENCY adjacency) override;
    STDMETHODIMP MoveToPointer(IMarkupPointer* other) override;
    STDMETHODIMP Right(BOOL move, MARKUP_CONTEXT_TYPE* context, IHTMLElement** element, LONG* length,
                       OLECHAR* text) override;
    STDMETHODIMP CurrentScope(IHTMLElement** out) override;
    STDMETHODIMP IsLeftOf(IMarkupPointer* other, BOOL* out) override;
    STDMETHODIMP IsEqualTo(IMarkupPointer* other, BOOL* out) override;

private:
    com::Ptr<Document> document_;
    html::Pointer position_;
};

inline html::Pointer& positionOf(IMarkupPointer* pointer) {
    return argument<MarkupPointer>(pointer).position();
}

// Either pointer may be null.
void movePointers(const html::Range& range, IMarkupPointer* start, IMarkupPointer* end);

}  // namespace htmlengine
