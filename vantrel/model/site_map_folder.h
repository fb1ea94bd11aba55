// A folder of the site map. Components give it a title, and definitions place themselves in it.
#pragma once

#include "vantrel/foundation/collections.h"
#include "vantrel/foundation/identity.h"
#include "vantrel/foundation/qor_object.h"

namespace vantrel {

// Its users are components, which are merely counted, and definitions, which are listened to and
// so leave by themselves.
class siteMapFolder final : public QorObject<siteMapFolder, L"siteMapFolder", ISiteMapFolder,
                                             ISiteMapFolderConstruct, com::Events<_ISiteMapFolderEvents>> {
public:
    STDMETHODIMP get_name(BSTR* out) override { return state_.answer(out, &State::name); }
    // Empty until a component gives a title, and again after the last one has left.
    STDMETHODIMP get_title(BSTR* out) override { return state_.answer(out, &State::title); }
    STDMETHODIMP get_elements(IStringSet** out) override { return state_.answer(out, &State::elements); }

    STDMETHODIMP initialize(BSTR name) override;
    STDMETHODIMP addElementRef(IElementDefinition* definition) override;
    STDMETHODIMP addComponentRef(IComponent*, BSTR title) override;
    STDMETHODIMP removeComponentRef(IComponent*) override;

private:
    struct State {
        std::wstring name;
        std::wstring title;
        // The prefixed names as they were when the definitions were added.
        Ptr<StringSet> elements;
        long componentRefCount = 0;
        // Keyed by the identity of the definition. The connection is what brings its events to
        // onDefinitionGone.
        IdentityMap<IElementDefinition, com::Connection> definitions;
    };

    void onDefinitionGone(IElementDefinition* definition, const Bstr& prefixedName);
    // Called after removals only, so a new folder that nobody has used yet does not announce
    // itself as empty.
    void checkEmpty();

    Loadable<State> state_;
};

}  // namespace vantrel
