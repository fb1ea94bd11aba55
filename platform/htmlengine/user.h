#pragma once

#include "platform/htmlengine/page.h"

namespace htmlengine {

// Someone at the keyboard and mouse of a document. Each action is one turn of the page's message loop. The
// engine's only reaction of its own is to insert typed characters; it neither pastes nor makes paragraphs.
class User {
public:
    User(const Page& page, com::Ptr<Document> document) : page_(page), document_(std::move(document)) {}

    // True when an edit designer took the key.
    bool keyDown(Key key) const { return input(DISPID_KEYDOWN, key); }
    void keyUp(Key key) const { input(DISPID_KEYUP, key); }
    bool press(Key key) const;
    void type(std::wstring_view text) const;

    void mouseDown() const { input(DISPID_MOUSEDOWN); }
    void mouseUp() const { input(DISPID_MOUSEUP); }
    void select(const Selection& selection) const;
    // Selects with the mouse.
    void click(const Selection& selection) const;

    // These return the event as its handlers left it.
    com::Ptr<EventObject> paste() const { return raise(DISPID_HTMLELEMENTEVENTS2_ONPASTE, nullptr); }
    com::Ptr<EventObject> dragOver() const {
        return raise(DISPID_HTMLELEMENTEVENTS2_ONDRAGOVER, com::make<DataTransfer>());
    }

private:
    com::Ptr<IHTMLElement> focus() const {
        return document_->faceOf(document_->selection().range.parentElement());
    }
    bool input(DISPID id, Key key = {}, const std::function<void()>& engineAction = nullptr) const;
    com::Ptr<EventObject> raise(DISPID id, com::Ptr<DataTransfer> dataTransfer) const;
    void replaceSelection(char16_t character) const;

    const Page& page_;
    com::Ptr<Document> document_;
};

}  // namespace htmlengine
