#pragma once

#include "platform/htmlengine/change_sinks.h"
#include "platform/htmlengine/edit_services.h"
#include "platform/htmlengine/markup_services.h"
#include "platform/htmlengine/task_queue.h"
#include "platform/htmlengine/window.h"

namespace htmlengine {

class Element;

struct Selection {
    html::Range range;
    // Whether the range stands for an object with handles, such as an image.
    bool isControl = false;

    bool operator==(const Selection&) const = default;
};

// As in MSHTML, the end of loading, changes of the markup and changes of the selection are reported later,
// from the task queue, and several changes make one report.
class Document final
    : public com::Object<Document, com::Defaults<IHTMLDocument2>, com::Also<IHTMLDocument>,
                         com::Defaults<IHTMLDocument4>, MarkupServices, com::Also<IMarkupServices>,
                         ChangeSinks, com::Also<IMarkupContainer>, com::Defaults<IOleCommandTarget>,
                         IServiceProvider, com::Events<HTMLDocumentEvents2>> {
public:
    // A blank document. It has no body until its loading has had its turn in the queue.
    static com::Ptr<Document> create(std::weak_ptr<TaskQueue> tasks);
    explicit Document(std::weak_ptr<TaskQueue> tasks) : tasks_(std::move(tasks)) {}
    ~Document() override { markup_->setObserver(nullptr); }

    html::Markup& markup() const { return *markup_; }
    // The one COM object of an element; null for null.
    com::Ptr<IHTMLElement> faceOf(const html::ElementPtr& node);

    // E_UNEXPECTED while there is no body.
    const Selection& selection() const;
    void select(const Selection& selection);
    void activate(html::ElementPtr element) { activeElement_ = std::move(element); }
    bool isEditable() const;
    bool detectsUrls() const { return detectsUrls_; }
    // What addresses in the document are resolved against. Every document here is made from about:blank and
    // keeps that address.
    const wchar_t* url() const { return L"about:blank"; }
    EditServices& editServices() const { return *editServices_; }

    void dispatch(DISPID id, const com::Ptr<EventObject>& event = com::make<EventObject>());
    void setReadyState(std::wstring_view state);

    // IHTMLDocument2
    STDMETHODIMP get_body(IHTMLElement** out) override;
    STDMETHODIMP get_activeElement(IHTMLElement** out) override;
    STDMETHODIMP get_selection(IHTMLSelectionObject** out) override;
    STDMETHODIMP get_readyState(BSTR* out) override;
    STDMETHODIMP get_parentWindow(IHTMLWindow2** out) override;
    STDMETHODIMP open(BSTR type, VARIANT name, VARIANT features, VARIANT replace, IDispatch** out) override;
    STDMETHODIMP write(SAFEARRAY* pieces) override;
    STDMETHODIMP close() override;
    STDMETHODIMP queryCommandEnabled(BSTR command, VARIANT_BOOL* out) override;
    STDMETHODIMP queryCommandState(BSTR command, VARIANT_BOOL* out) override;
    STDMETHODIMP queryCommandValue(BSTR command, VARIANT* out) override;
    STDMETHODIMP execCommand(BSTR command, VARIANT_BOOL showUI, VARIANT value, VARIANT_BOOL* out) override;

    // IHTMLDocument4
    STDMETHODIMP createDocumentFromUrl(BSTR url, BSTR options, IHTMLDocument2** out) override;

    // IOleCommandTarget
    STDMETHODIMP Exec(const GUID* group, DWORD command, DWORD options, VARIANT* input,
                      VARIANT* output) override;

    // IServiceProvider
    STDMETHODIMP QueryService(REFGUID service, REFIID id, void** out) override;

private:
    void post(std::function<void()> task);
    void beginLoading();
    void endLoading();
    void show(html::TextView source);
    void announceSelection();

    std::weak_ptr<TaskQueue> tasks_;
    com::Ptr<Window> window_ = com::make<Window>();
    com::Ptr<EditServices> editServices_ = com::make<EditServices>();

    std::shared_ptr<html::Markup> markup_ = std::make_shared<html::Markup>();
    std::optional<Selection> selection_;
    std::optional<Selection> announcedSelection_;
    html::ElementPtr activeElement_;
    bool detectsUrls_ = true;

    com::Bstr readyState_ = L"loading";
    // What has been written, between open and close.
    std::optional<html::Text> written_;
    // Counts the loadings, so that one that was overtaken does not complete.
    unsigned loading_ = 0;
};

}  // namespace htmlengine
