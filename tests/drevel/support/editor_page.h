#pragma once

#include "platform/htmlengine/user.h"

#include <drevel_idl.h>

namespace drevel::test {

using EventObject = com::Ptr<IHTMLEventObj2>;

// A page with one editor, made by the registered DLL. In its markup "[" and "]" stand for the ends of the
// selection and "|" for the caret.
class EditorPage {
public:
    // Leaves the element initialized, and its content not yet ready.
    EditorPage();
    explicit EditorPage(std::string_view marked) : EditorPage() { load(marked); }

    htmlengine::Page page;
    htmlengine::CustomElement element;
    // The script's reference.
    com::Ptr<IHTMLEditor> editor;

    // The editor's document, as the element shows it.
    com::Ptr<htmlengine::Document> document() const;
    htmlengine::User user() const { return {page, document()}; }

    // Puts DocumentHTML, waits for it, selects what is marked and forgets the events so far.
    void load(std::string_view marked);
    std::string html() const;
    std::string markedHtml() const;
    std::string undoTitle() const;

    // execCommand, and a turn of the message loop.
    bool execute(std::wstring_view command, const com::Variant& value = com::Variant::missing()) const;

    void on(const std::wstring& event, htmlengine::BehaviorSite::Handler handler);
    // The names of the events since the last call, separated by spaces.
    std::wstring takeEvents() { return std::exchange(events_, {}); }

private:
    std::wstring events_;
};

// An attribute of an event object, as a handler reads and writes it.
com::Variant property(const EventObject& event, std::wstring_view name);
void setProperty(const EventObject& event, std::wstring_view name, const com::Variant& value);

}  // namespace drevel::test
