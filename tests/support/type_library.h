// Calls the members of a class through their vtables, knowing only what its type library says.
#pragma once

#include <functional>
#include <vector>

#include "tests/support/testing.h"

namespace test {

struct Parameter {
    // In lower case. The value of a put has no name.
    std::wstring name;
    // VT_UNKNOWN for any interface.
    VARTYPE type = VT_EMPTY;
    IID interfaceId{};
    bool byReference = false;
    bool isResult = false;
};

struct Member {
    std::wstring name;
    IID interfaceId{};
    INVOKEKIND kind = INVOKE_FUNC;
    short vtableOffset = 0;
    std::vector<Parameter> parameters;
};

struct CoClass {
    std::wstring name;
    CLSID id{};
    // Without the event interfaces.
    std::vector<IID> interfaces;
    // Of all those interfaces and their bases, down to IDispatch or IDispatchEx.
    std::vector<Member> members;
};

std::vector<CoClass> classesOf(const com::Ptr<ITypeLib>& library);

// A plausible value for an input parameter.
using ArgumentSource = std::function<com::Variant(const Member&, const Parameter&)>;

// One bit for each parameter that gets null (a number gets -1) in place of a plausible value.
using NullMask = unsigned;

// No parameter, each one alone, and all of them.
std::vector<NullMask> nullMasksOf(const Member& member);

struct Outcome {
    HRESULT code = S_OK;
    com::Variant result;
};

Outcome callMember(const com::Ptr<IUnknown>& object, const Member& member, const ArgumentSource& plausible,
                   NullMask nulls = 0);

// Calls with null pointers what the library does not describe: IUnknown, IDispatch, IDispatchEx and the
// connection points. Expects failures, and E_NOTIMPL of GetNameSpaceParent alone.
void expectStandardInterfacesRefuseNull(const com::Ptr<IUnknown>& object);

}  // namespace test
