/*
 * Hosts a Drevel editor in a simulated page and gives tests short ways to load marked text, run
 * commands and read back markup, selection, undo title and events. Events collect in one string
 * from construction on, and load empties it.
 */
#include "tests/drevel/support/editor_page.h"

#include "tests/platform/htmlengine/marked_text.h"

namespace drevel::test {
namespace {

htmlengine::CustomElement addEditor(htmlengine::Page& page) {
    // The namespace has to be imported before the element is added, as it links the tag to the
    // factory.
    page.importNamespace(L"drevel", com::createInstance<IUnknown>(L"Drevel.Factory"));
    return page.addElement(L"drevel", L"editor");
}

}  // namespace

EditorPage::EditorPage() : element(addEditor(page)), editor(com::as<IHTMLEditor>(element.behavior())) {
    // Null handlers make every registered event get recorded, even if a test never asks for it.
    for (const std::wstring& event : element.site().registeredEvents()) on(event, nullptr);
}

com::Ptr<htmlengine::Document> EditorPage::document() const {
    return com::implementation<htmlengine::Document>(element.site().defaults().viewLink);
}

void EditorPage::load(std::string_view marked) {
    // The document appears only once parsing has finished, so this runs on the first load.
    if (!document()) element.finishParsing();
    page.settle();
    com::call(editor, &IHTMLEditor::put_DocumentHTML, htmlengine::toWide(html::decodeUtf8(marked)));
    page.settle();
    // Takes the marks out of the loaded markup and selects what they enclosed.
    user().select({html::test::takeMarks(document()->markup())});
    takeEvents();
}

std::string EditorPage::html() const { return html::test::bodyOf(document()->markup()); }

std::string EditorPage::markedHtml() const { return html::test::markedBodyOf(document()->selection().range); }

std::string EditorPage::undoTitle() const {
    return html::test::narrow(document()->markup().undoTitle().value_or(u"(none)"));
}

bool EditorPage::execute(std::wstring_view command, const com::Variant& value) const {
    const VARIANT_BOOL done = com::get(editor, &IHTMLEditor::execCommand, command, false, value);
    page.settle();
    return done == VARIANT_TRUE;
}

void EditorPage::on(const std::wstring& event, htmlengine::BehaviorSite::Handler handler) {
    // The handler captures this, so the page must stay at its address while events can arrive.
    element.site().setHandler(event, [this, event, handler = std::move(handler)](const EventObject& details) {
        // Recorded before the handler runs, so the name is kept whatever the handler does.
        events_ += events_.empty() ? event : L' ' + event;
        if (handler) handler(details);
    });
}

com::Variant property(const EventObject& event, std::wstring_view name) {
    // The flag 1 asks for a case-sensitive name.
    return com::get(event, &IHTMLEventObj2::getAttribute, name, 1);
}

void setProperty(const EventObject& event, std::wstring_view name, const com::Variant& value) {
    com::call(event, &IHTMLEventObj2::setAttribute, name, value, 1);
}

}  // namespace drevel::test
