#include "platform/htmlengine/document.h"

#include "platform/htmlengine/core/parser.h"
#include "platform/htmlengine/document_commands.h"
#include "platform/htmlengine/element.h"
#include "platform/htmlengine/text_range.h"

namespace htmlengine {
namespace {

html::Text joined(SAFEARRAY* pieces) {
    VARTYPE type = VT_EMPTY;
    com::check(SafeArrayGetVartype(pieces, &type));
    com::require(type == VT_VARIANT && pieces->cDims == 1, E_INVALIDARG);
    html::Text text;
    for (const VARIANT& piece :
         std::span(static_cast<const VARIANT*>(pieces->pvData), pieces->rgsabound[0].cElements)) {
        text += toText(com::Variant(piece).toString());
    }
    return text;
}

}  // namespace

com::Ptr<Document> Document::create(std::weak_ptr<TaskQueue> tasks) {
    com::Ptr<Document> document = com::make<Document>(std::move(tasks));
    document->endLoading();
    return document;
}

com::Ptr<IHTMLElement> Document::faceOf(const html::ElementPtr& node) {
    if (!node) return nullptr;
    if (node->face()) return static_cast<Element*>(node->face());
    const com::Ptr<Element> face = com::make<Element>(self(), node);
    node->setFace(face.get());
    return face;
}

const Selection& Document::selection() const {
    com::require(selection_, E_UNEXPECTED);
    return *selection_;
}

void Document::select(const Selection& selection) {
    com::require(&selection.range.markup() == markup_.get(), E_INVALIDARG);
    selection_ = selection;
    post([this] { announceSelection(); });
}

bool Document::isEditable() const {
    const html::ElementPtr body = markup_->find(u"body");
    const html::Text* const setting = body ? body->attribute(u"contentEditable") : nullptr;
    return setting && *setting == u"true";
}

void Document::dispatch(DISPID id, const com::Ptr<EventObject>& event) {
    window_->dispatch(*this, id, event);
}

void Document::setReadyState(std::wstring_view state) {
    readyState_ = state;
    dispatch(DISPID_HTMLDOCUMENTEVENTS2_ONREADYSTATECHANGE);
}

HRESULT Document::get_body(IHTMLElement** out) {
    return com::answer(out, [&] { return faceOf(markup_->find(u"body")); });
}

HRESULT Document::get_activeElement(IHTMLElement** out) {
    return com::answer(out, [&] { return faceOf(activeElement_); });
}

HRESULT Document::get_selection(IHTMLSelectionObject** out) {
    return com::answer(out, [&] { return com::make<SelectionObject>(self()); });
}

HRESULT Document::get_readyState(BSTR* out) {
    return com::answer(out, [&] { return readyState_; });
}

HRESULT Document::get_parentWindow(IHTMLWindow2** out) {
    return com::answer(out, [&] { return window_; });
}

HRESULT Document::open(BSTR type, VARIANT, VARIANT, VARIANT, IDispatch** out) {
    return com::answer(out, [&] {
        com::require(com::view(type) == L"text/html", E_NOTIMPL);
        beginLoading();
        return window_;
    });
}

HRESULT Document::write(SAFEARRAY* pieces) {
    return com::guard([&] {
        const html::Text text = joined(pieces);
        if (!written_) beginLoading();
        written_ = written_.value_or(u"") + text;
        show(*written_);
    });
}

HRESULT Document::close() {
    return com::guard([&] {
        if (std::exchange(written_, std::nullopt)) endLoading();
    });
}

HRESULT Document::queryCommandEnabled(BSTR command, VARIANT_BOOL* out) {
    return com::answer(out, [&] { return isCommandEnabled(toText(command), selection().range); });
}

HRESULT Document::queryCommandState(BSTR command, VARIANT_BOOL* out) {
    return com::answer(out, [&] { return commandState(toText(command), selection().range); });
}

HRESULT Document::queryCommandValue(BSTR command, VARIANT* out) {
    return com::answer(out, [&] { return commandState(toText(command), selection().range); });
}

HRESULT Document::execCommand(BSTR command, VARIANT_BOOL, VARIANT, VARIANT_BOOL* out) {
    return com::answer(out, [&] { return executeCommand(toText(command), selection().range); });
}

HRESULT Document::createDocumentFromUrl(BSTR url, BSTR, IHTMLDocument2** out) {
    return com::answer(out, [&] {
        com::require(com::view(url) == L"about:blank", E_NOTIMPL);
        return create(tasks_);
    });
}

HRESULT Document::Exec(const GUID* group, DWORD command, DWORD, VARIANT* input, VARIANT*) {
    if (!group || *group != com::htmlCommandGroup) return OLECMDERR_E_UNKNOWNGROUP;
    if (command != IDM_AUTOURLDETECT_MODE) return OLECMDERR_E_NOTSUPPORTED;
    if (!input || input->vt != VT_BOOL) return E_INVALIDARG;
    detectsUrls_ = input->boolVal != VARIANT_FALSE;
    return S_OK;
}

HRESULT Document::QueryService(REFGUID service, REFIID id, void** out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    return service == com::htmlEditService ? editServices_->QueryInterface(id, out) : E_NOINTERFACE;
}

void Document::post(std::function<void()> task) {
    if (const auto tasks = tasks_.lock()) tasks->post([alive = self(), task = std::move(task)] { task(); });
}

void Document::beginLoading() {
    window_->dispatch(*window_, DISPID_HTMLWINDOWEVENTS2_ONBEFOREUNLOAD, com::make<EventObject>());
    ++loading_;
    written_.emplace();
    detectsUrls_ = true;
    show(u"");
    setReadyState(L"loading");
}

void Document::endLoading() {
    post([this, loading = loading_] {
        if (!selection_) show(u"");
        for (const std::wstring_view state : {L"interactive", L"complete"}) {
            if (loading == loading_) setReadyState(state);
        }
    });
}

void Document::show(html::TextView source) {
    const html::Range content = html::parse(source);
    markup_->setObserver(nullptr);
    markup_ = content.markup().shared_from_this();
    markup_->setObserver([this] {
        if (countChange()) post([this] { announceChanges(); });
    });
    selection_ = announcedSelection_ = Selection{html::Range(content.start())};
    activeElement_ = nullptr;
}

void Document::announceSelection() {
    if (std::exchange(announcedSelection_, selection_) != selection_) {
        dispatch(DISPID_HTMLDOCUMENTEVENTS2_ONSELECTIONCHANGE);
    }
}

}  // namespace htmlengine
