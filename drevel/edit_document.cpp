/*
 * Wraps the engine's document for the editor: its body, content, commands and selection.
 * Selections travel both ways: selectionPointers turns the user's text range into markup pointers,
 * and select turns pointers back into a visible range. Both rely on the body, which is missing
 * while the document loads.
 */
#include "drevel/edit_document.h"

#include <memory>

namespace drevel {

EditDocument::EditDocument(com::Ptr<IHTMLDocument2> document) : document_(std::move(document)) {
    com::require(document_, E_UNEXPECTED);
}

Element EditDocument::body() const { return com::get(document_, &IHTMLDocument2::get_body); }

bool EditDocument::bodyContains(Element element) const {
    const Element top = body();
    // The climb stops at the body, which counts as inside itself, or runs out above the top and
    // leaves null, which gives false.
    while (element && !com::sameObject(element, top)) {
        element = com::get(element, &IHTMLElement::get_parentElement);
    }
    return static_cast<bool>(element);
}

bool EditDocument::isComplete() const {
    return com::get(document_, &IHTMLDocument2::get_readyState) == L"complete";
}

com::Ptr<IHTMLWindow2> EditDocument::window() const {
    return com::get(document_, &IHTMLDocument2::get_parentWindow);
}

com::Ptr<IHTMLEventObj> EditDocument::currentEvent() const {
    return com::get(window(), &IHTMLWindow2::get_event);
}

void EditDocument::applyEditable(bool editable) const {
    if (const Element content = body()) {
        com::call(content, &IHTMLElement3::put_contentEditable, com::Bstr(editable ? L"true" : L"false"));
    }
    // Links are the page's to make: the engine must not turn typed addresses into links.
    com::Variant off(false);
    com::call(document_, &IOleCommandTarget::Exec, &com::htmlCommandGroup, IDM_AUTOURLDETECT_MODE,
              OLECMDEXECOPT_DODEFAULT, &off, nullptr);
}

void EditDocument::replaceContent(const com::Bstr& html) const {
    // The replace argument gives the new content the history entry of the old, so going back does
    // not bring the old content up.
    com::get(document_, &IHTMLDocument2::open, com::Bstr(L"text/html"), com::Variant(), com::Variant(),
             com::Variant(L"replace"));
    // write takes an array of variants, so the one string goes into a vector of one.
    // SafeArrayPutElement copies it, so the array and piece each free their own.
    const std::unique_ptr<SAFEARRAY, decltype(&SafeArrayDestroy)> pieces(
        SafeArrayCreateVector(VT_VARIANT, 0, 1), SafeArrayDestroy);
    com::require(pieces, E_OUTOFMEMORY);
    LONG first = 0;
    com::Variant piece(html);
    com::check(SafeArrayPutElement(pieces.get(), &first, &piece));
    com::call(document_, &IHTMLDocument2::write, pieces.get());
    // Until close, the parser waits for more text and the document does not become complete.
    com::call(document_, &IHTMLDocument2::close);
}

VARIANT_BOOL EditDocument::execute(std::wstring_view command, VARIANT_BOOL showUI,
                                   const com::Variant& value) const {
    return com::get(document_, &IHTMLDocument2::execCommand, command, showUI, value);
}

Range EditDocument::selectionPointers(Caret caret) const {
    const auto text =
        com::tryAs<IHTMLTxtRange>(com::get(selectionObject(), &IHTMLSelectionObject::createRange));
    // A selected image or other control gives a range that is no IHTMLTxtRange, and fails here
    // like text outside the body.
    com::require(text && bodyContains(com::get(text, &IHTMLTxtRange::parentElement)), E_UNEXPECTED);
    // Comparing the range's start with its own end gives 0 for a bare caret; a selection of half a
    // word stays half.
    if (caret == Caret::widensToWord &&
        com::get(text, &IHTMLTxtRange::compareEndPoints, com::Bstr(L"StartToEnd"), text) == 0) {
        com::get(text, &IHTMLTxtRange::expand, com::Bstr(L"word"));
    }
    return markup().rangeOf(text);
}

com::Bstr EditDocument::selectionType() const {
    return com::get(selectionObject(), &IHTMLSelectionObject::get_type);
}

void EditDocument::select(const Pointer& start, const Pointer& end) const {
    const com::Ptr<IHTMLTxtRange> text = com::get(body(), &IHTMLBodyElement::createTextRange);
    markup().moveTextRange(text, start, end);
    com::call(text, &IHTMLTxtRange::select);
}

void EditDocument::reselect() const {
    // The pointers must be taken before empty(), which leaves no selection to read them from.
    const Range range = selectionPointers();
    com::call(selectionObject(), &IHTMLSelectionObject::empty);
    select(range.start, range.end);
}

com::Ptr<IHTMLSelectionObject> EditDocument::selectionObject() const {
    return com::get(document_, &IHTMLDocument2::get_selection);
}

}  // namespace drevel
