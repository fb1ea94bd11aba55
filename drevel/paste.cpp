#include "drevel/paste.h"

#include "drevel/clipboard.h"
#include "drevel/paste_filter.h"

namespace drevel {
namespace {

void insertAt(Pointer& target, const ClipboardData& data, const EditDocument& document,
              const PageEvents& events) {
    const Markup markup = document.markup();
    if (data.isHtml()) {
        copyFragment(document, events, markup.parse(data.memory()).range, target);
    } else {
        markup.insertText(data.text(), target);
    }
}

}  // namespace

void cancelDefaultAction(const EditDocument& document) {
    com::call(document.currentEvent(), &IHTMLEventObj::put_returnValue, false);
}

void pasteClipboard(const EditDocument& document, const PageEvents& events) {
    com::Ptr<IDataObject> clipboard;
    com::check(OleGetClipboard(clipboard.put()));
    const std::optional<CLIPFORMAT> format = ClipboardData::chooseFormat(*clipboard);
    if (!format) return;

    // The new content goes in before the old, which is removed only when all went well.
    Range selection = document.selectionPointers();
    selection.start.setGravity(POINTER_GRAVITY_Right);
    selection.end.setGravity(POINTER_GRAVITY_Right);
    insertAt(selection.start, ClipboardData(*clipboard, *format), document, events);
    document.markup().remove(selection);
}

void onDragOver(const EditDocument& document) {
    const com::Ptr<IHTMLEventObj> event = document.currentEvent();
    com::call(com::get(event, &IHTMLEventObj2::get_dataTransfer), &IHTMLDataTransfer::put_dropEffect,
              com::Bstr(L"none"));
    cancelDefaultAction(document);
    com::call(event, &IHTMLEventObj::put_cancelBubble, true);
}

}  // namespace drevel
