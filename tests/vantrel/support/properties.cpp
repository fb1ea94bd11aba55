#include "tests/vantrel/support/properties.h"

#include "tests/vantrel/support/readers.h"
#include "vantrel/foundation/dispatch_maps.h"

namespace vantrel {

std::vector<Bstr> propertyNamesOf(const Ptr<IDispatch>& object) {
    const Ptr<ITypeInfo> info = get(object, &IDispatch::GetTypeInfo, 0u, LOCALE_INVARIANT);
    std::vector<Bstr> names;
    FUNCDESC* function = nullptr;
    for (UINT index = 0; SUCCEEDED(info->GetFuncDesc(index, &function)); ++index) {
        const com::Finally release([&] { info->ReleaseFuncDesc(function); });
        Bstr name;
        com::check(info->GetDocumentation(function->memid, name.put(), nullptr, nullptr, nullptr));
        if (function->invkind == INVOKE_PROPERTYGET && name != L"objectType") names.push_back(name);
    }
    return names;
}

std::wstring propertiesOf(const Ptr<IDispatch>& object) {
    std::vector<Bstr> properties;
    for (const Bstr& name : propertyNamesOf(object)) {
        properties.push_back(concat(name, L"=", test::describe(com::getProperty(object, name.get()))));
    }
    return joined(properties);
}

std::wstring entriesOf(const Ptr<IDispatchEx>& map) {
    std::vector<Bstr> entries;
    for (const auto& [name, value] : membersOf(map))
        entries.push_back(concat(name, L"=", test::describe(value)));
    return joined(entries);
}

}  // namespace vantrel
