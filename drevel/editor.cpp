#include "drevel/editor.h"

#include "drevel/keys.h"
#include "drevel/paste.h"

namespace drevel {
namespace {

// A query's result is false until something better is known, also when the query then fails.
template <class Out, class Body>
HRESULT answerQuery(Out* out, Body body) noexcept {
    if (!out) return E_POINTER;
    com::store(out, false);
    return com::answer(out, body);
}

}  // namespace

HRESULT HTMLEditor::get_disabled(VARIANT_BOOL* out) {
    return com::answer(out, [&] { return disabled_; });
}

HRESULT HTMLEditor::put_disabled(VARIANT_BOOL value) {
    return com::guard([&] {
        disabled_ = value == VARIANT_TRUE;
        if (editDocument_) document().applyEditable(!disabled_);
    });
}

HRESULT HTMLEditor::put_DocumentHTML(BSTR html) {
    return com::guard([&] { document().replaceContent(html); });
}

HRESULT HTMLEditor::get_DOM(IDispatch** out) {
    return com::answer(out, [&] { return editDocument_; });
}

HRESULT HTMLEditor::execCommand(BSTR command, VARIANT_BOOL showUI, VARIANT value, VARIANT_BOOL* done) {
    const auto alive = self();
    return com::guard([&] {
        com::require(done, E_POINTER);
        *done = VARIANT_FALSE;
        const auto enabled = commandsToRun(com::view(command));
        return enabled ? enabled->execute(com::view(command), showUI, com::Variant::valueOf(value), *done)
                       : S_OK;
    });
}

HRESULT HTMLEditor::queryCommandEnabled(BSTR command, VARIANT_BOOL* out) {
    return answerQuery(out, [&] { return commandsToRun(com::view(command)).has_value(); });
}

HRESULT HTMLEditor::queryCommandState(BSTR command, VARIANT_BOOL* out) {
    return answerQuery(out, [&] {
        const auto available = commands();
        return available ? available->state(com::view(command)) : VARIANT_FALSE;
    });
}

HRESULT HTMLEditor::queryCommandValue(BSTR command, VARIANT* out) {
    return answerQuery(out, [&] {
        const auto available = commands();
        return available ? available->value(com::view(command)) : com::Variant(false);
    });
}

HRESULT HTMLEditor::Init(IElementBehaviorSite* site) {
    return com::guard([&] {
        com::require(site, E_INVALIDARG);
        site_ = site;
        events_.connect(site_);
    });
}

HRESULT HTMLEditor::Notify(LONG event, VARIANT*) {
    return com::guard([&] {
        if (event == BEHAVIOREVENT_CONTENTREADY) createEditDocument();
    });
}

HRESULT HTMLEditor::Detach() {
    const auto alive = self();
    const HRESULT result = editDocument_ ? hooks_.detachEditing(this) : S_OK;
    documentSink_.disconnect();
    editDocument_ = nullptr;
    site_ = nullptr;
    events_.disconnect();
    return result;
}

HRESULT HTMLEditor::Notify() {
    const auto alive = self();
    return com::guard([&] {
        com::call(document().body(), &IHTMLElement3::setActive);
        return events_.fire(PageEvent::contentChange);
    });
}

HRESULT HTMLEditor::TranslateAccelerator(DISPID eventId, IHTMLEventObj* event) {
    const auto alive = self();
    const Shortcut* shortcut = nullptr;
    // The key is ours as soon as it is recognised, whatever becomes of its action.
    com::ignoreFailure([&] {
        if (!disabled_) shortcut = findShortcut(document(), eventId, event);
        if (const auto available = shortcut ? commands() : std::nullopt) shortcut->action(*available);
    });
    return shortcut ? S_OK : S_FALSE;
}

std::optional<Commands> HTMLEditor::commandsToRun(std::wstring_view command) const {
    const auto available = disabled_ ? std::nullopt : commands();
    return available && available->isEnabled(command) ? available : std::nullopt;
}

void HTMLEditor::createEditDocument() {
    com::require(site_, E_UNEXPECTED);
    const auto page =
        com::get(com::get(site_, &IElementBehaviorSite::GetElement), &IHTMLElement::get_document);
    editDocument_ =
        com::get(page, &IHTMLDocument4::createDocumentFromUrl, com::Bstr(L"about:blank"), com::Bstr(L"null"));
    documentSink_ = com::listen<HTMLDocumentEvents2>(
        editDocument_, this, [this](const com::Event& event) { onDocumentEvent(event.id()); });

    const com::Ptr<IHTMLElementDefaults> defaults = com::get(site_, &IElementBehaviorSiteOM2::GetDefaults);
    com::call(defaults, &IHTMLElementDefaults::putref_viewLink, editDocument_);
    com::call(defaults, &IHTMLElementDefaults::put_viewMasterTab, false);
    com::call(defaults, &IHTMLElementDefaults::put_tabStop, true);
}

void HTMLEditor::onDocumentEvent(DISPID event) {
    switch (event) {
        case DISPID_HTMLDOCUMENTEVENTS2_ONREADYSTATECHANGE:
            return onReadyStateChange();
        case DISPID_HTMLDOCUMENTEVENTS2_ONSELECTIONCHANGE:
            return status_.selectionChanged(document());
        case DISPID_HTMLDOCUMENTEVENTS2_ONKEYDOWN:
        case DISPID_HTMLDOCUMENTEVENTS2_ONMOUSEDOWN:
            return status_.beginInput();
        case DISPID_HTMLDOCUMENTEVENTS2_ONKEYUP:
            return status_.onKeyUp(document());
        case DISPID_HTMLDOCUMENTEVENTS2_ONMOUSEUP:
            return status_.endInput(document());
        case static_cast<DISPID>(DISPID_HTMLELEMENTEVENTS2_ONPASTE):
            return onPaste();
        case static_cast<DISPID>(DISPID_HTMLELEMENTEVENTS2_ONDRAGOVER):
            return onDragOver(document());
        default:
            return;
    }
}

void HTMLEditor::onReadyStateChange() {
    const EditDocument loaded = document();
    if (!loaded.isComplete()) return;
    com::call(loaded.body(), &IHTMLElement3::put_hideFocus, true);
    loaded.applyEditable(!disabled_);
    hooks_.attachEditing(loaded, this);
}

void HTMLEditor::onPaste() {
    const EditDocument target = document();
    cancelDefaultAction(target);
    if (!disabled_) pasteClipboard(target, events_);
}

}  // namespace drevel
