#pragma once

#include <list>

#include "platform/htmlengine/base.h"

namespace htmlengine {

class Document;

// The part of Document that edits markup.
class MarkupServices : public com::Defaults<IMarkupServices2> {
public:
    STDMETHODIMP CreateMarkupPointer(IMarkupPointer** out) override;
    STDMETHODIMP CreateElement(ELEMENT_TAG_ID tag, OLECHAR* attributes, IHTMLElement** out) override;
    STDMETHODIMP CloneElement(IHTMLElement* element, IHTMLElement** out) override;
    STDMETHODIMP InsertElement(IHTMLElement* element, IMarkupPointer* start, IMarkupPointer* end) override;
    STDMETHODIMP RemoveElement(IHTMLElement* element) override;
    STDMETHODIMP Remove(IMarkupPointer* start, IMarkupPointer* end) override;
    STDMETHODIMP Copy(IMarkupPointer* start, IMarkupPointer* end, IMarkupPointer* target) override;
    STDMETHODIMP InsertText(OLECHAR* text, LONG length, IMarkupPointer* target) override;
    STDMETHODIMP GetElementTagId(IHTMLElement* element, ELEMENT_TAG_ID* out) override;
    STDMETHODIMP MovePointersToRange(IHTMLTxtRange* range, IMarkupPointer* start,
                                     IMarkupPointer* end) override;
    STDMETHODIMP MoveRangeToPointers(IMarkupPointer* start, IMarkupPointer* end,
                                     IHTMLTxtRange* range) override;
    STDMETHODIMP BeginUndoUnit(OLECHAR* title) override;
    STDMETHODIMP EndUndoUnit() override;
    STDMETHODIMP ParseGlobalEx(HGLOBAL source, DWORD flags, IMarkupContainer* context, IMarkupContainer** out,
                               IMarkupPointer* start, IMarkupPointer* end) override;

private:
    Document& document();

    std::list<html::Markup::UndoUnit> openUnits_;
};

}  // namespace htmlengine
