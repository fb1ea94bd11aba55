/*
 * Loads a query's name, default text and per-database texts from its element, and picks one of the
 * texts when asked. loadXML hands each overload child to addOverload, which fills the map that
 * getValue searches.
 */
#include "vantrel/schema/sql_query.h"

#include "vantrel/schema/part_loading.h"

namespace vantrel {

HRESULT SQLQuery::getValue(VARIANT database, BSTR* out) {
    return answer(out, [&] {
        const State& state = *state_;
        const std::optional<Bstr> text = Variant::valueOf(database).tryString();
        // The match is exact, so case counts. An argument without a text form and a database
        // without an overload both end at the default value.
        const auto overload = text ? state.overloads.find(text->view()) : state.overloads.end();
        return overload != state.overloads.end() ? overload->second : state.value;
    });
}

HRESULT SQLQuery::loadXML(IXMLDOMElement* source) {
    return loadOnce(state_, source, [&](const xml::Element& element) {
        State& state = state_.load();
        state.name = element.attribute(L"name");
        state.value = element.attribute(L"value");
        for (const xml::Element& child : element.children()) {
            if (child.is(ns::component, L"sqlQueryOverload")) addOverload(child);
        }
    });
}

void SQLQuery::addOverload(const xml::Element& element) {
    const std::optional<std::wstring> database = element.optionalAttribute(L"database");
    const std::optional<std::wstring> value = element.optionalAttribute(L"value");
    // An overload that lacks either attribute is skipped. Of two for the same database the later
    // one stays.
    if (database && value) state_->overloads[*database] = *value;
}

}  // namespace vantrel
