#include "tests/support/type_library.h"

#include <set>

using namespace com;

namespace test {
namespace {

// Only the plain fields of the copy may be read.
TYPEATTR attributesOf(const Ptr<ITypeInfo>& type) {
    TYPEATTR* attributes = nullptr;
    check(type->GetTypeAttr(&attributes));
    const Finally release([&] { type->ReleaseTypeAttr(attributes); });
    return *attributes;
}

Ptr<ITypeInfo> implementedType(const Ptr<ITypeInfo>& type, UINT index) {
    return get(type, &ITypeInfo::GetRefTypeInfo, get(type, &ITypeInfo::GetRefTypeOfImplType, index));
}

// The half of a dual interface that describes its vtable.
Ptr<ITypeInfo> vtableHalf(const Ptr<ITypeInfo>& type) {
    return attributesOf(type).typekind == TKIND_DISPATCH ? implementedType(type, UINT_MAX) : type;
}

Parameter readParameter(const Ptr<ITypeInfo>& owner, const ELEMDESC& element, std::wstring name) {
    CharLowerW(name.data());
    Parameter parameter{.name = name, .isResult = (element.paramdesc.wParamFlags & PARAMFLAG_FOUT) != 0};
    int pointers = 0;
    const TYPEDESC* type = &element.tdesc;
    for (; type->vt == VT_PTR; type = type->lptdesc) ++pointers;

    parameter.type = type->vt;
    if (type->vt == VT_USERDEFINED) {
        parameter.interfaceId = attributesOf(get(owner, &ITypeInfo::GetRefTypeInfo, type->hreftype)).guid;
        parameter.type = VT_UNKNOWN;
        --pointers;
    } else if (type->vt == VT_DISPATCH) {
        parameter.interfaceId = IID_IDispatch;
        parameter.type = VT_UNKNOWN;
    }
    parameter.byReference = pointers > 0;
    return parameter;
}

Member readMember(const Ptr<ITypeInfo>& owner, UINT index, const IID& through) {
    FUNCDESC* function = nullptr;
    check(owner->GetFuncDesc(index, &function));
    const Finally release([&] { owner->ReleaseFuncDesc(function); });

    std::array<Bstr, 16> names;
    static_assert(sizeof(Bstr) == sizeof(BSTR));
    UINT count = 0;
    check(owner->GetNames(function->memid, names[0].put(), names.size(), &count));

    Member member{names[0].str(), through, function->invkind, function->oVft};
    for (int each = 0; each < function->cParams; ++each) {
        member.parameters.push_back(
            readParameter(owner, function->lprgelemdescParam[each], names.at(each + 1).str()));
    }
    return member;
}

void addInterface(CoClass& coClass, Ptr<ITypeInfo> type) {
    const IID through = attributesOf(type).guid;
    coClass.interfaces.push_back(through);
    for (;; type = implementedType(type, 0)) {
        type = vtableHalf(type);
        const TYPEATTR attributes = attributesOf(type);
        const IID& id = attributes.guid;
        if (id == IID_IUnknown || id == IID_IDispatch || id == iid<IDispatchEx>()) return;
        for (UINT index = 0; index < attributes.cFuncs; ++index)
            coClass.members.push_back(readMember(type, index, through));
    }
}

CoClass readClass(const Ptr<ITypeInfo>& type) {
    Bstr name;
    check(type->GetDocumentation(MEMBERID_NIL, name.put(), nullptr, nullptr, nullptr));
    const TYPEATTR attributes = attributesOf(type);
    CoClass coClass{name.str(), attributes.guid};
    for (UINT index = 0; index < attributes.cImplTypes; ++index) {
        if (!(get(type, &ITypeInfo::GetImplTypeFlags, index) & IMPLTYPEFLAG_FSOURCE))
            addInterface(coClass, implementedType(type, index));
    }
    return coClass;
}

Ptr<IUnknown> queried(const Ptr<IUnknown>& object, const IID& id) {
    Ptr<IUnknown> face;
    check(object->QueryInterface(id, face.putVoid()));
    return face;
}

Variant zeroOf(VARTYPE type) { return Variant::attach(VARIANT{{{.vt = type}}}); }

Variant nullFor(const Parameter& parameter) {
    if (parameter.type == VT_VARIANT) return zeroOf(VT_DISPATCH);
    if (parameter.type == VT_UNKNOWN || parameter.type == VT_BSTR) return zeroOf(parameter.type);
    return Variant(-1).convert(parameter.type);
}

Variant converted(const Variant& value, const Parameter& parameter) {
    if (parameter.type == VT_VARIANT) return value;
    if (parameter.type != VT_UNKNOWN) return value.convert(parameter.type);
    return queried(value.tryObject<IUnknown>(), parameter.interfaceId);
}

// One argument of a call, and whatever it points to.
class Argument {
public:
    void prepare(const Member& member, const Parameter& parameter, const ArgumentSource& plausible,
                 bool null) {
        if (parameter.isResult) {
            value = zeroOf(parameter.type == VT_VARIANT ? VARTYPE{VT_EMPTY} : parameter.type);
        } else {
            value = null ? nullFor(parameter) : converted(plausible(member, parameter), parameter);
        }
        passed = value;
        type = parameter.type;
        if (!parameter.byReference) return;
        type |= VT_BYREF;
        passed.byref = null                           ? nullptr
                       : parameter.type == VT_VARIANT ? static_cast<void*>(&value)
                                                      : &value.byref;
    }

    Variant value;
    VARIANT passed{};
    VARTYPE type = VT_EMPTY;
};

#define EXPECT_REFUSED(call) EXPECT_THAT(call, testing::AllOf(testing::Lt(0), testing::Ne(E_NOTIMPL)))

void expectRefusesNull(IDispatch& object) {
    EXPECT_REFUSED(object.GetTypeInfoCount(nullptr));
    EXPECT_REFUSED(object.GetTypeInfo(0, 0, nullptr));
    EXPECT_REFUSED(object.GetIDsOfNames(IID_NULL, nullptr, 1, 0, nullptr));
    EXPECT_REFUSED(object.Invoke(2, IID_NULL, 0, DISPATCH_PROPERTYPUT, nullptr, nullptr, nullptr, nullptr));
}

void expectRefusesNull(IDispatchEx& object) {
    EXPECT_REFUSED(object.GetDispID(nullptr, fdexNameEnsure, nullptr));
    EXPECT_REFUSED(object.InvokeEx(2, 0, DISPATCH_PROPERTYPUT, nullptr, nullptr, nullptr, nullptr));
    EXPECT_REFUSED(object.GetMemberProperties(2, 0, nullptr));
    EXPECT_REFUSED(object.GetMemberName(2, nullptr));
    EXPECT_REFUSED(object.GetNextDispID(fdexEnumAll, DISPID_STARTENUM, nullptr));
    EXPECT_NE(object.DeleteMemberByName(nullptr, 0), E_NOTIMPL);
    EXPECT_NE(object.DeleteMemberByDispID(DISPID_UNKNOWN), E_NOTIMPL);
    EXPECT_HR(object.GetNameSpaceParent(nullptr), E_NOTIMPL);
}

void expectRefusesNull(IConnectionPointContainer& object) {
    EXPECT_REFUSED(object.EnumConnectionPoints(nullptr));
    EXPECT_REFUSED(object.FindConnectionPoint(IID_NULL, nullptr));
    Ptr<IConnectionPoint> point;
    check(get(&object, &IConnectionPointContainer::EnumConnectionPoints)->Next(1, point.put(), nullptr));
    EXPECT_REFUSED(point->GetConnectionInterface(nullptr));
    EXPECT_REFUSED(point->GetConnectionPointContainer(nullptr));
    EXPECT_REFUSED(point->Advise(nullptr, nullptr));
    EXPECT_REFUSED(point->EnumConnections(nullptr));
}

}  // namespace

std::vector<CoClass> classesOf(const Ptr<ITypeLib>& library) {
    std::vector<CoClass> classes;
    for (UINT index = 0; index < library->GetTypeInfoCount(); ++index) {
        const Ptr<ITypeInfo> type = get(library, &ITypeLib::GetTypeInfo, index);
        if (attributesOf(type).typekind == TKIND_COCLASS) classes.push_back(readClass(type));
    }
    return classes;
}

std::vector<NullMask> nullMasksOf(const Member& member) {
    const std::size_t count = member.parameters.size();
    std::set<NullMask> masks{0, (1U << count) - 1};
    for (std::size_t index = 0; index < count; ++index) masks.insert(1U << index);
    return {masks.begin(), masks.end()};
}

Outcome callMember(const Ptr<IUnknown>& object, const Member& member, const ArgumentSource& plausible,
                   NullMask nulls) {
    std::vector<Argument> arguments(member.parameters.size());
    std::vector<VARTYPE> types;
    std::vector<VARIANT*> values;
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        arguments[index].prepare(member, member.parameters[index], plausible, (nulls >> index) & 1);
        types.push_back(arguments[index].type);
        values.push_back(&arguments[index].passed);
    }

    Variant code;
    check(DispCallFunc(queried(object, member.interfaceId).get(), member.vtableOffset, CC_STDCALL, VT_ERROR,
                       types.size(), types.data(), values.data(), &code));
    const bool hasResult = !arguments.empty() && member.parameters.back().isResult;
    return {code.scode, hasResult ? std::move(arguments.back().value) : Variant()};
}

void expectStandardInterfacesRefuseNull(const Ptr<IUnknown>& object) {
    EXPECT_REFUSED(object->QueryInterface(IID_IUnknown, nullptr));
    if (const auto face = tryAs<IDispatch>(object)) expectRefusesNull(*face);
    if (const auto face = tryAs<IDispatchEx>(object)) expectRefusesNull(*face);
    if (const auto face = tryAs<IConnectionPointContainer>(object)) expectRefusesNull(*face);
}

}  // namespace test
