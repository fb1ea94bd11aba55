/*
 * Answers queries about editing commands and runs them on the current selection. Style,
 * RemoveStyle and Link work on the markup through pointers, while the six pass-through commands go
 * to the engine by name. The markup changes made here happen inside an UndoUnit, opened after the
 * range is taken. execute and removeFormatting fire the status change once that work is done;
 * insertLineBreak fires nothing.
 */
#include "drevel/commands.h"

#include <algorithm>

#include "drevel/links.h"
#include "drevel/style_spans.h"

namespace drevel {
namespace {

constexpr std::wstring_view style = L"Style";
constexpr std::wstring_view removeStyle = L"RemoveStyle";
constexpr std::wstring_view link = L"Link";

// The comparison heeds case: Bold passes, bold does not.
bool isPassThroughCommand(std::wstring_view command) {
    constexpr std::wstring_view commands[] = {L"Bold",          L"Italic",    L"Underline",
                                              L"StrikeThrough", L"Subscript", L"Superscript"};
    return std::ranges::find(commands, command) != std::end(commands);
}

com::Variant unsignedValue(long number) {
    com::Variant value;
    value.vt = VT_UI4;
    value.ulVal = static_cast<ULONG>(number);
    return value;
}

}  // namespace

std::optional<Commands> Commands::onSelection(const com::Ptr<IHTMLDocument2>& document,
                                              const PageEvents& events) {
    // A trial run whose pointers are thrown away: a null document fails in the constructor, a
    // selection outside the body in selectionPointers, and both come out as nothing.
    if (FAILED(com::guard([&] { EditDocument(document).selectionPointers(); }))) return std::nullopt;
    return Commands(EditDocument(document), events);
}

bool Commands::isEnabled(std::wstring_view command) const {
    if (command == style || command == removeStyle) {
        const Range range = selectedWord();
        return range.start != range.end;
    }
    if (command == link) {
        Range range = document_.selectionPointers();
        // An existing link is enough, even where the range is empty.
        return !collectLinks(markup_, range).empty() || range.start != range.end;
    }
    return isPassThroughCommand(command) &&
           com::get(document_, &IHTMLDocument2::queryCommandEnabled, command) == VARIANT_TRUE;
}

VARIANT_BOOL Commands::state(std::wstring_view command) const {
    return isPassThroughCommand(command) ? com::get(document_, &IHTMLDocument2::queryCommandState, command)
                                         : VARIANT_FALSE;
}

com::Variant Commands::value(std::wstring_view command) const {
    if (isPassThroughCommand(command)) {
        return com::get(document_, &IHTMLDocument2::queryCommandValue, command);
    }
    if (command == style) return unsignedValue(styleNumberAt(markup_, document_.selectionPointers().start));
    if (command == link) {
        Range range = document_.selectionPointers();
        const LinkList links = collectLinks(markup_, range);
        if (!links.empty()) return readLink(links.front()).href;
    }
    // RemoveStyle, Link without a link in the range and unknown names end here.
    return false;
}

HRESULT Commands::execute(std::wstring_view command, VARIANT_BOOL showUI, const com::Variant& value,
                          VARIANT_BOOL& done) const {
    VARIANT_BOOL result = VARIANT_TRUE;
    if (command == style) {
        applyStyle(styleClassName(value));
    } else if (command == removeStyle) {
        applyStyle(std::nullopt);
    } else if (command == link) {
        applyLink(value);
    } else {
        // Other names reach the engine without a check here, which is why the command must be
        // enabled beforehand. The engine's answer becomes done; the branches above leave that
        // true.
        result = document_.execute(command, showUI, value);
    }
    done = result;
    return events_.fire(PageEvent::statusChange);
}

void Commands::removeFormatting() const {
    {
        Range range = selectedWord();
        const UndoUnit unit(markup_, L"RemoveFormat");
        removeStyleSpans(markup_, range);
        document_.execute(L"RemoveFormat");
    }
    // The undo unit is closed by now, so what a handler does in answer stays out of it.
    events_.fire(PageEvent::statusChange);
}

void Commands::insertLineBreak() const {
    Range range = document_.selectionPointers();
    const UndoUnit unit(markup_, L"Return");
    markup_.remove(range);
    Pointer& caret = range.start;
    // With right gravity the pointer moves behind what is inserted at it, so the caret lands after
    // the break.
    caret.setGravity(POINTER_GRAVITY_Right);
    markup_.insert(markup_.create(TAGID_BR), caret, caret);
    document_.select(caret, caret);
}

void Commands::applyStyle(const std::optional<com::Bstr>& className) const {
    Range range = selectedWord();
    const UndoUnit unit(markup_, L"Style");
    // Old spans go first, so that a new style replaces them; without a class name the removal is
    // all.
    removeStyleSpans(markup_, range);
    if (className) insertStyleSpan(markup_, *className, range.start, range.end);
    document_.reselect();
}

void Commands::applyLink(const com::Variant& value) const {
    Range range = document_.selectionPointers();
    const UndoUnit unit(markup_, L"Link");
    const LinkList links = collectLinks(markup_, range);

    Link wanted;
    // A value with a string form is taken as the address and nobody is asked; an empty value, or
    // one without such a form, leads to the question.
    if (const auto href = value.isEmpty() ? std::nullopt : value.tryString()) {
        wanted.href = *href;
    } else {
        if (!links.empty()) {
            wanted = readLink(links.front());
            // The page is to see the whole link that it is asked about.
            document_.select(range.start, range.end);
        }
        wanted = askForLink(document_, events_, wanted);
    }

    if (links.empty()) {
        createLink(markup_, range, wanted);
    } else {
        rewriteLinks(markup_, links, wanted);
    }
}

}  // namespace drevel
