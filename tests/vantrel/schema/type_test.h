// The fixture for simple types, complex types and element definitions.
#pragma once

#include "tests/vantrel/support/host.h"
#include "vantrel/foundation/collections.h"
#include "vantrel/foundation/conversions.h"

namespace vantrel {

class TypeTest : public ModelTest {
protected:
    Ptr<ISimpleType> simpleType(std::wstring_view component, std::wstring_view name) const {
        return get(model, &IModel::getSimpleTypeByName, name, namespaceFor(component));
    }
    Ptr<IComplexType> complexType(std::wstring_view component, std::wstring_view name) const {
        return get(model, &IModel::getComplexTypeByName, name, namespaceFor(component));
    }

    // Changes the component's file; the next lookup in its namespace recompiles it.
    static void edit(const Ptr<IComponent>& component, std::wstring_view body) {
        rewrite(get(component, &IComponent::get_document),
                componentXml(get(component, &IComponent::get_name), body));
    }
    void recompile(const Ptr<IComponent>& component, std::wstring_view body) const {
        edit(component, body);
        call(model, &IModel::updateAll, false);
    }

    // The properties, named with blanks between them, as a script reads them: `"text" null 1`.
    static std::wstring read(const Ptr<IDispatch>& object, std::wstring_view properties) {
        std::vector<Bstr> values;
        for (const std::wstring& name : splitString(properties, L' ')) {
            values.emplace_back(test::describe(com::getProperty(object, name.c_str())));
        }
        return joined(values);
    }

    static std::vector<Ptr<IDispatch>> listed(const Ptr<IDispatch>& object, const wchar_t* list) {
        return itemsOf(com::getProperty(object, list).toObject<IObjectList>());
    }

    // One text property of each item of a list, with blanks between them.
    static std::wstring each(const Ptr<IDispatch>& object, const wchar_t* list, const wchar_t* property) {
        std::vector<Bstr> values;
        for (const Ptr<IDispatch>& item : listed(object, list)) {
            values.push_back(com::getProperty(item, property).toString());
        }
        return joined(values);
    }
};

}  // namespace vantrel
