/*
 * Script-style member access over one C++ handler: a caller turns a name into an id and then
 * invokes that id, which is turned back into the name and passed on with the flags and arguments.
 * The object has no fixed set of members; it takes whatever name it is asked for, and the list of
 * names seen so far links the two steps.
 */
#include "tests/vantrel/support/script_object.h"

namespace vantrel {
namespace {

class ScriptObject final
    : public com::Object<ScriptObject, com::detail::Plain<IDispatchEx>, com::NoErrorInfo> {
public:
    explicit ScriptObject(MemberHandler handler) : handler_(std::move(handler)) {}

    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR* names, UINT, LCID, DISPID* ids) override {
        return GetDispID(names[0], 0, ids);
    }
    STDMETHODIMP GetDispID(BSTR name, DWORD, DISPID* id) override {
        return answer(id, [&] {
            // Names are added but not removed, so an id stays valid as long as the object lives.
            // Ids count from 1, because 0 is DISPID_VALUE: the second new name gets 2.
            if (std::ranges::count(names_, name) == 0) names_.emplace_back(name);
            return std::ranges::find(names_, name) - names_.begin() + 1;
        });
    }
    STDMETHODIMP Invoke(DISPID id, REFIID, LCID locale, WORD flags, DISPPARAMS* parameters, VARIANT* result,
                        EXCEPINFO*, UINT*) override {
        return InvokeEx(id, locale, flags, parameters, result, nullptr, nullptr);
    }
    STDMETHODIMP InvokeEx(DISPID id, LCID, WORD flags, DISPPARAMS* parameters, VARIANT* result, EXCEPINFO*,
                          IServiceProvider*) override {
        return guard([&] {
            require(id >= 1 && static_cast<std::size_t>(id) <= names_.size(), DISP_E_MEMBERNOTFOUND);
            // A copy, because the handler may ask this object for a new name, and the growing list
            // would then move its strings.
            const std::wstring name = names_[id - 1];
            Arguments arguments;
            // DISPPARAMS holds the arguments last to first, so counting down gives the handler the
            // order of the call.
            for (UINT index = parameters->cArgs; index-- > 0;)
                arguments.emplace_back(parameters->rgvarg[index]);
            Variant value = handler_(name, flags, arguments);
            if (result) *result = value.detach();
        });
    }

    STDMETHODIMP GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    STDMETHODIMP DeleteMemberByName(BSTR, DWORD) override { return E_NOTIMPL; }
    STDMETHODIMP DeleteMemberByDispID(DISPID) override { return E_NOTIMPL; }
    STDMETHODIMP GetMemberProperties(DISPID, DWORD, DWORD*) override { return E_NOTIMPL; }
    STDMETHODIMP GetMemberName(DISPID, BSTR*) override { return E_NOTIMPL; }
    STDMETHODIMP GetNextDispID(DWORD, DISPID, DISPID*) override { return E_NOTIMPL; }
    STDMETHODIMP GetNameSpaceParent(IUnknown**) override { return E_NOTIMPL; }

private:
    MemberHandler handler_;
    std::vector<std::wstring> names_;
};

}  // namespace

Ptr<IDispatchEx> makeScriptObject(MemberHandler handler) { return make<ScriptObject>(std::move(handler)); }

}  // namespace vantrel
