#pragma once

#include "drevel/edit_document.h"
#include "platform/com/events.h"

namespace drevel {

// What ties an editor to the present content of its document: the window's onbeforeunload, the change sink
// and the edit designer. Each of them holds a reference on the editor.
class EditingHooks {
public:
    // The editor is both designer and change sink. Hooks that are still in place are taken off first.
    void attachEditing(const EditDocument& document, IHTMLEditDesigner* editor);
    // Takes all hooks off, whatever fails. Answers the designer's failure to leave, else what ending the
    // window connection did: CONNECT_E_NOCONNECTION when there was none.
    HRESULT detachEditing(IHTMLEditDesigner* editor) noexcept;

private:
    com::Connection windowSink_;
    com::Ptr<IMarkupContainer2> markupContainer_;
    DWORD dirtyRangeCookie_ = 0;
    com::Ptr<IHTMLEditServices> editServices_;
};

}  // namespace drevel
