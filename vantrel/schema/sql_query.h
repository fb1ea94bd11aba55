// A named SQL text, with variants for particular databases.
#pragma once

#include <map>

#include "vantrel/foundation/qor_object.h"
#include "vantrel/foundation/xml.h"

namespace vantrel {

class SQLQuery final : public QorObject<SQLQuery, L"sqlQuery", ISQLQuery, ISQLQueryConstruct> {
public:
    STDMETHODIMP get_name(BSTR* out) override { return state_.answer(out, &State::name); }
    STDMETHODIMP getValue(VARIANT database, BSTR* out) override;

    STDMETHODIMP loadXML(IXMLDOMElement* source) override;

private:
    struct State {
        std::wstring name;
        // The answer when no overload fits the database asked for.
        std::wstring value;
        // The transparent comparison lets getValue search with a view of the argument's text,
        // without building a std::wstring first.
        std::map<std::wstring, std::wstring, std::less<>> overloads;
    };

    // Writes straight into the state, so loadXML must have created it before.
    void addOverload(const xml::Element& element);

    Loadable<State> state_;
};

}  // namespace vantrel
