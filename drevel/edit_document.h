#pragma once

#include "drevel/markup.h"

namespace drevel {

// A handle on the document that the user edits.
class EditDocument {
public:
    enum class Caret { stays, widensToWord };

    // E_UNEXPECTED for null: the editor has no document before its content is ready, nor after Detach.
    explicit EditDocument(com::Ptr<IHTMLDocument2> document);

    IHTMLDocument2* get() const { return document_.get(); }
    Markup markup() const { return Markup(document_); }
    // Null while the document is loading.
    Element body() const;
    bool bodyContains(Element element) const;
    bool isComplete() const;
    com::Ptr<IHTMLWindow2> window() const;
    com::Ptr<IHTMLEventObj> currentEvent() const;

    void applyEditable(bool editable) const;
    void replaceContent(const com::Bstr& html) const;
    // One of the engine's own commands.
    VARIANT_BOOL execute(std::wstring_view command, VARIANT_BOOL showUI = VARIANT_FALSE,
                         const com::Variant& value = {}) const;

    // Pointers at the ends of the selection; E_UNEXPECTED unless that is text in the body. Widening leaves
    // the visible selection alone.
    Range selectionPointers(Caret caret = Caret::stays) const;
    com::Bstr selectionType() const;
    void select(const Pointer& start, const Pointer& end) const;
    // Makes the engine take a fresh look at a selection whose markup has changed.
    void reselect() const;

private:
    com::Ptr<IHTMLSelectionObject> selectionObject() const;

    com::Ptr<IHTMLDocument2> document_;
};

}  // namespace drevel
