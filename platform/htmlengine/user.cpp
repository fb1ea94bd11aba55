/*
 * Plays keyboard and mouse actions into a document as events. An input goes to the document's
 * handlers first, then to its edit services together with the engine's own action, while raise()
 * only dispatches and hands the event back. Either way the page settles before control returns.
 */
#include "platform/htmlengine/user.h"

#include <cwctype>

namespace htmlengine {

bool User::press(Key key) const {
    const bool taken = keyDown(key);
    keyUp(key);
    return taken;
}

void User::type(std::wstring_view text) const {
    for (const wchar_t character : text) {
        const Key key{std::towupper(character)};
        // A taken key makes no character, so the keypress is left out, but the key still comes up.
        if (!keyDown(key)) input(DISPID_KEYPRESS, {character}, [&] { replaceSelection(character); });
        keyUp(key);
    }
}

void User::select(const Selection& selection) const {
    document_->select(selection);
    page_.settle();
}

void User::click(const Selection& selection) const {
    mouseDown();
    select(selection);
    mouseUp();
}

bool User::input(DISPID id, Key key, const std::function<void()>& engineAction) const {
    const auto event = com::make<EventObject>(EventDetails{focus(), key});
    document_->dispatch(id, event);
    // A cancelled event is not offered at all and counts as not taken.
    const bool taken = !event->isCancelled() && document_->editServices().offer(id, event, engineAction);
    page_.settle();
    return taken;
}

com::Ptr<EventObject> User::raise(DISPID id, com::Ptr<DataTransfer> dataTransfer) const {
    auto event =
        com::make<EventObject>(EventDetails{.source = focus(), .dataTransfer = std::move(dataTransfer)});
    document_->dispatch(id, event);
    page_.settle();
    return event;
}

void User::replaceSelection(char16_t character) const {
    if (!document_->isEditable()) return;
    const html::Range& range = document_->selection().range;
    // The removal and the insertion share this unit, which lives until the method returns.
    const html::Markup::UndoUnit unit(range.markup(), u"Typing");
    range.markup().remove(range.start(), range.end());
    range.markup().insertText({&character, 1}, range.start());
}

}  // namespace htmlengine
