// The members that IComponent and ITheme, and their construction interfaces, have in common.
#pragma once

#include "vantrel/model/compiled_content.h"
#include "vantrel/model/compiled_file.h"
#include "vantrel/schema/event_handlers.h"
#include "vantrel/schema/scripts_holder.h"

namespace vantrel {

// Content names the file (`fileName`) and says what its elements mean (`vocabulary()`).
template <class Derived, Word kind, class Content, class Public, class Construct, const auto& events>
class CompiledObject
    : public QorObject<Derived, kind, Public, Construct, EventHandlers, ScriptsHolder,
                       com::Events<typename std::remove_cvref_t<decltype(events)>::Interface>>,
      protected CompiledFile {
public:
    // These getters read the current content through field, so they fail with E_UNEXPECTED until
    // the file is compiled and again after it is destroyed.
    STDMETHODIMP get_name(BSTR* out) final { return field(out, &Content::name); }
    STDMETHODIMP get_title(BSTR* out) final { return field(out, &Content::title); }
    STDMETHODIMP get_comment(BSTR* out) final { return field(out, &Content::comment); }
    STDMETHODIMP get_version(BSTR* out) final { return field(out, &Content::version); }
    STDMETHODIMP get_owner(BSTR* out) final { return field(out, &Content::owner); }
    STDMETHODIMP get_kernelVersion(BSTR* out) final { return field(out, &Content::kernelVersion); }
    STDMETHODIMP get_namespace(BSTR* out) final { return field(out, &Content::namespaceURI); }
    STDMETHODIMP get_namespaceURI(BSTR* out) final { return get_namespace(out); }
    STDMETHODIMP get_exposed(LONG* out) final { return field(out, &Content::exposed); }
    STDMETHODIMP get_accessoryGroups(IObjectList** out) final {
        return field(out, &Content::accessoryGroups);
    }
    STDMETHODIMP get_flows(IObjectList** out) final { return field(out, &Content::flows); }
    STDMETHODIMP get_pages(INamedObjectSet** out) final { return field(out, &Content::pages); }
    // The qualified name matters here and below: unqualified, the call would find this override
    // and recurse without end.
    STDMETHODIMP get_scriptMethods(IObjectList** out) final { return ScriptsHolder::get_scriptMethods(out); }
    STDMETHODIMP get_scripts(IStringList** out) final { return ScriptsHolder::get_scripts(out); }

    STDMETHODIMP hasType(BSTR type, LONG* out) final {
        // Zero is stored before the content is asked for, so a caller that ignores the failure of
        // an uncompiled file reads no match.
        if (!out) return E_POINTER;
        *out = 0;
        return answer(out, [&] { return content()->types.contains(com::view(type)); });
    }
    STDMETHODIMP update(VARIANT_BOOL realize) final {
        // Just VARIANT_TRUE, which is -1, asks for realizing; with a 1 the file is only brought up
        // to date.
        return guard([&] { updateFile(realize == VARIANT_TRUE); });
    }

    STDMETHODIMP load(BSTR directory, IModel* model, LONG* wasRead) final {
        return guard([&] { loadFile(concat(directory, L"\\", Content::fileName), model, wasRead); });
    }
    STDMETHODIMP destroy() final {
        return guard([&] { destroyFile(); });
    }
    STDMETHODIMP realizeAll() final {
        // Unlike update, this does not look at the file's date: what has been compiled is resolved
        // as it stands.
        return guard([&] { content()->realize(); });
    }
    STDMETHODIMP releaseXMLDOM() final {
        return guard([&] { releaseFileDom(); });
    }

protected:
    CompiledObject() : CompiledFile(kind) {}

    // The cast is unchecked, so newContent in the derived class must make a Content.
    std::shared_ptr<Content> content() const { return std::static_pointer_cast<Content>(compiled()); }

    template <class Out, class Field, class Owner>
    HRESULT field(Out* out, Field Owner::*member) const noexcept {
        // The lambda returns a copy of the field, made while the shared pointer still holds the
        // content.
        return answer(out, [&] { return (*content()).*member; });
    }

    // The first vocabulary row with the element's namespace and base name decides. A row with a
    // reader gets the element, a row without one has the children sorted in turn, and an element
    // in no row is offered to the event handlers and then to the scripts.
    void readElement(const xml::Element& element) final {
        // Keeps the content alive while a reader runs, even if the host destroys the file
        // meanwhile; the next element then fails in content().
        const std::shared_ptr<Content> target = content();
        const xml::Name name = element.name();
        const std::span<const Term<Content>> terms = Content::vocabulary();
        const auto term = std::ranges::find_if(
            terms, [&](const Term<Content>& row) { return name.is(row.namespaceURI, row.baseName); });
        if (term == terms.end()) {
            EventHandlers::handleChild(element);
            ScriptsHolder::handleChild(element);
        } else if (term->read) {
            std::invoke(term->read, *target, element);
        } else {
            // Containers may nest as deep as the file likes, and each level takes another call.
            com::requireStack();
            for (const xml::Element& child : element.children()) readElement(child);
        }
    }

private:
    void ensureReady() final { require(isCompiled(), E_UNEXPECTED); }
    // Listeners get the sender as its public interface, the type that the event members are
    // declared with.
    void announce(FileEvent event) final { this->fire(events[event], static_cast<Public*>(this)); }
    // Called by uncompile after the listeners are told and before the content is discarded; the
    // next compile fills both holders afresh through readElement.
    void resetHolders() final {
        this->resetHandlers();
        this->releaseScripts();
    }
};

}  // namespace vantrel
