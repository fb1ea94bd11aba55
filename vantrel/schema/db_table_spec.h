// A table as the model sees it: it answers from one of the definitions that declare it, and says when the
// last of them has gone.
#pragma once

#include "vantrel/foundation/identity.h"
#include "vantrel/foundation/qor_object.h"

namespace vantrel {

class DBTableSpec final : public QorObject<DBTableSpec, L"dbTableSpec", IDBTableSpec, IDBTableSpecConstruct,
                                           com::Events<_IDBTableSpecEvents>> {
public:
    STDMETHODIMP get_columns(INamedObjectSet** out) override;
    STDMETHODIMP get_name(BSTR* out) override { return state_.answer(out, &State::name); }
    STDMETHODIMP get_versionString(BSTR* out) override;
    STDMETHODIMP get_updateModel(BSTR* out) override;

    STDMETHODIMP addElementRef(IElementDefinition* definition) override;
    STDMETHODIMP initialize(BSTR name) override;

private:
    struct State {
        std::wstring name;
        IdentityMap<IElementDefinition, com::Connection> definitionRefs;
        Ptr<IElemDefDbTableSpec> chosenSpec;
        bool specChosen = false;
    };

    // E_UNEXPECTED when there is no declaration to answer from.
    Ptr<IElemDefDbTableSpec> ensureSpec();
    void onDefinitionChange(const Ptr<IElementDefinition>& definition);

    Loadable<State> state_;
};

}  // namespace vantrel
