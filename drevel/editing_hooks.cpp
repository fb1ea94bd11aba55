/*
 * Ties an editor to a document through three registrations and undoes them together. The container
 * and the edit services are stored after their registration has gone through, so detachEditing can
 * tell by them what there is to undo, even when an attach stopped halfway.
 */
#include "drevel/editing_hooks.h"

namespace drevel {

void EditingHooks::attachEditing(const EditDocument& document, IHTMLEditDesigner* editor) {
    detachEditing(editor);
    windowSink_ =
        com::listen<HTMLWindowEvents2>(document.window(), editor, [this, editor](const com::Event& event) {
            // Unloading takes the present content away, so the hooks on it go first.
            if (event.id() == DISPID_HTMLWINDOWEVENTS2_ONBEFOREUNLOAD) detachEditing(editor);
        });

    const auto container = com::as<IMarkupContainer2>(document);
    dirtyRangeCookie_ =
        com::get(container, &IMarkupContainer2::RegisterForDirtyRange, com::as<IHTMLChangeSink>(editor));
    markupContainer_ = container;

    com::Ptr<IHTMLEditServices> services;
    com::check(com::as<IServiceProvider>(document)->QueryService(
        com::htmlEditService, com::iid<IHTMLEditServices>(), services.putVoid()));
    com::call(services, &IHTMLEditServices::AddDesigner, editor);
    editServices_ = services;
}

HRESULT EditingHooks::detachEditing(IHTMLEditDesigner* editor) noexcept {
    // Emptying the members first makes a nested or repeated call find nothing to undo; the local
    // copy holds the references meanwhile.
    EditingHooks hooks = std::exchange(*this, {});
    const HRESULT removed = hooks.editServices_ ? hooks.editServices_->RemoveDesigner(editor) : S_OK;
    if (hooks.markupContainer_) hooks.markupContainer_->UnRegisterForDirtyRange(hooks.dirtyRangeCookie_);
    const HRESULT ended = hooks.windowSink_.end();
    return FAILED(removed) ? removed : ended;
}

}  // namespace drevel
