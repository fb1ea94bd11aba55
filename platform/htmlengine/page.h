// The way into the engine: a page whose custom elements carry behaviours. Nothing is laid out or drawn.
#pragma once

#include "platform/htmlengine/behavior_site.h"
#include "platform/htmlengine/document.h"

namespace htmlengine {

// An element of an imported namespace, with its behaviour, which is detached at the latest when this goes.
class CustomElement {
public:
    CustomElement(com::Ptr<BehaviorSite> site, com::Ptr<IElementBehavior> behavior);
    CustomElement(CustomElement&&) = default;
    ~CustomElement() { detach(); }

    BehaviorSite& site() const { return *site_; }
    // Null once detached.
    const com::Ptr<IElementBehavior>& behavior() const { return behavior_; }

    // Tells the behaviour that the element's content, and then the page, has been parsed.
    void finishParsing() const;
    // Detaches and releases the behaviour; returns what that answered.
    HRESULT detach();

private:
    com::Ptr<BehaviorSite> site_;
    com::Ptr<IElementBehavior> behavior_;
};

class Page {
public:
    Page() { settle(); }

    // As <?import namespace="prefix" implementation="#factory">.
    void importNamespace(const std::wstring& prefix, const com::Ptr<IUnknown>& factory);
    // As the start tag <prefix:tag>: appends the element, and finds and initializes its behaviour.
    CustomElement addElement(const std::wstring& prefix, const std::wstring& tag);

    // Lets everything happen that is waiting for the message loop, in all documents of the page.
    void settle() const { tasks_->run(); }

private:
    struct Import {
        com::Ptr<IUnknown> factory;
        std::vector<std::wstring> tags;
    };

    std::shared_ptr<TaskQueue> tasks_ = std::make_shared<TaskQueue>();
    com::Ptr<Document> document_ = Document::create(tasks_);
    std::map<std::wstring, Import> imports_;
};

}  // namespace htmlengine
