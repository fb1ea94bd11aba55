#pragma once

#include <drevel_idl.h>

#include "drevel/commands.h"
#include "drevel/editing_hooks.h"
#include "drevel/status.h"

namespace drevel {

// The behaviour that makes a page element a rich-text editor: the element shows a document of the editor's
// own. Page handlers run in the middle of its methods and may detach or release it, so whatever can reach
// them holds a reference on the editor and works on its own handle of the document.
class HTMLEditor final : public com::Object<HTMLEditor, IHTMLEditor, IElementBehavior, IHTMLChangeSink,
                                            IHTMLEditDesigner, com::NoErrorInfo> {
public:
    // IHTMLEditor
    STDMETHODIMP get_disabled(VARIANT_BOOL* out) override;
    STDMETHODIMP put_disabled(VARIANT_BOOL value) override;
    STDMETHODIMP put_DocumentHTML(BSTR html) override;
    STDMETHODIMP get_DOM(IDispatch** out) override;
    STDMETHODIMP execCommand(BSTR command, VARIANT_BOOL showUI, VARIANT value, VARIANT_BOOL* done) override;
    STDMETHODIMP queryCommandEnabled(BSTR command, VARIANT_BOOL* out) override;
    STDMETHODIMP queryCommandState(BSTR command, VARIANT_BOOL* out) override;
    STDMETHODIMP queryCommandValue(BSTR command, VARIANT* out) override;

    // IElementBehavior
    STDMETHODIMP Init(IElementBehaviorSite* site) override;
    STDMETHODIMP Notify(LONG event, VARIANT* details) override;
    STDMETHODIMP Detach() override;

    // IHTMLChangeSink
    STDMETHODIMP Notify() override;

    // IHTMLEditDesigner
    STDMETHODIMP PreHandleEvent(DISPID, IHTMLEventObj*) override { return S_FALSE; }
    STDMETHODIMP PostHandleEvent(DISPID, IHTMLEventObj*) override { return S_FALSE; }
    STDMETHODIMP TranslateAccelerator(DISPID eventId, IHTMLEventObj* event) override;
    STDMETHODIMP PostEditorEventNotify(DISPID, IHTMLEventObj*) override { return S_OK; }

private:
    EditDocument document() const { return EditDocument(editDocument_); }
    std::optional<Commands> commands() const { return Commands::onSelection(editDocument_, events_); }
    // Nothing when the command is disabled.
    std::optional<Commands> commandsToRun(std::wstring_view command) const;

    void createEditDocument();
    void onDocumentEvent(DISPID event);
    void onReadyStateChange();
    void onPaste();

    com::Ptr<IElementBehaviorSite> site_;
    com::Ptr<IHTMLDocument2> editDocument_;
    com::Connection documentSink_;
    EditingHooks hooks_;
    PageEvents events_;
    StatusReporter status_{events_};
    bool disabled_ = false;
};

}  // namespace drevel
