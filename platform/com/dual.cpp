#include "platform/com/dual.h"

#include <map>
#include <mutex>
#include <vector>

namespace com::detail {
namespace {

// Script hosts look a name up on every access, and type information compares it with each member in turn.
class MemberIds {
public:
    HRESULT find(ITypeInfo* info, LPOLESTR name, DISPID* id) {
        const std::scoped_lock lock(mutex_);
        Names& known = byInterface_[info];
        if (const auto found = known.find(view(name)); found != known.end()) {
            *id = found->second;
            return S_OK;
        }
        const HRESULT result = info->GetIDsOfNames(&name, 1, id);
        if (result == S_OK && known.size() < maxSpellings) known.emplace(name, *id);
        return result;
    }

private:
    using Names = std::map<std::wstring, DISPID, std::less<>>;

    // Case is ignored, so callers could make up spellings without end.
    static constexpr std::size_t maxSpellings = 1024;

    std::mutex mutex_;
    std::map<ITypeInfo*, Names> byInterface_;
};

MemberIds memberIds;

// JScript has one null, which type information does not take for an object. The copies own nothing.
std::vector<VARIANT> withNullObjects(const DISPPARAMS& parameters) {
    std::vector<VARIANT> arguments(parameters.rgvarg, parameters.rgvarg + parameters.cArgs);
    for (VARIANT& argument : arguments) {
        if (argument.vt == VT_NULL) argument = Variant(Ptr<IDispatch>()).detach();
    }
    return arguments;
}

}  // namespace

HRESULT getTypeInfoCount(UINT* count) noexcept {
    return answer(count, [] { return 1; });
}

HRESULT getTypeInfo(TypeInfoSource source, UINT index, ITypeInfo** info) noexcept {
    return answer(info, [&] {
        require(index == 0, DISP_E_BADINDEX);
        return source();
    });
}

HRESULT getIdsOfNames(TypeInfoSource source, LPOLESTR* names, UINT count, DISPID* ids) noexcept {
    return guard([&] {
        require(names && ids && count > 0 && names[0], E_INVALIDARG);
        return count == 1 ? memberIds.find(source(), names[0], ids)
                          : source()->GetIDsOfNames(names, count, ids);
    });
}

HRESULT invoke(TypeInfoSource source, IDispatch* self, DISPID member, WORD flags, DISPPARAMS* parameters,
               VARIANT* result, EXCEPINFO* exception, UINT* badArgument) noexcept {
    return guard([&] {
        require(parameters, E_INVALIDARG);
        // Some script hosts ask for the enumerator as a method, though it is declared as a property.
        if (member == DISPID_NEWENUM && flags == DISPATCH_METHOD) flags |= DISPATCH_PROPERTYGET;
        // A script may drop its last reference from a handler that this very call runs.
        const Ptr<IDispatch> alive = self;
        const auto attempt = [&](DISPPARAMS given) {
            return source()->Invoke(self, member, flags, &given, result, exception, badArgument);
        };
        // A mismatch means that the member has not run: its own failures come as DISP_E_EXCEPTION.
        const HRESULT outcome = attempt(*parameters);
        if (outcome != DISP_E_TYPEMISMATCH) return outcome;
        std::vector<VARIANT> arguments = withNullObjects(*parameters);
        DISPPARAMS second = *parameters;
        second.rgvarg = arguments.data();
        const HRESULT retried = attempt(second);
        return SUCCEEDED(retried) || retried == DISP_E_EXCEPTION ? retried : outcome;
    });
}

}  // namespace com::detail
