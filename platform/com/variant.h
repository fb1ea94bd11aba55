// The owning VARIANT.
#pragma once

#include <optional>

#include "platform/com/bstr.h"
#include "platform/com/ptr.h"

namespace com {

constexpr VARIANT_BOOL variantBool(bool value) noexcept { return value ? VARIANT_TRUE : VARIANT_FALSE; }

// Adds no data, so an array of Variants is an array of VARIANTs.
class Variant : public VARIANT {
public:
    // The analyzer does not see that the braces zero the union.
    Variant() noexcept : VARIANT{} { vt = VT_EMPTY; }
    Variant(const VARIANT& other);
    Variant(const Variant& other) : Variant(static_cast<const VARIANT&>(other)) {}
    Variant(Variant&& other) noexcept : VARIANT(other.detach()) {}

    template <std::same_as<bool> Bool>
    Variant(Bool value) noexcept : Variant() {
        vt = VT_BOOL;
        boolVal = variantBool(value);
    }
    Variant(int value) noexcept : Variant(long{value}) {}
    Variant(long value) noexcept;
    Variant(double value) noexcept;

    Variant(Bstr text) noexcept;
    Variant(const wchar_t* text) : Variant(Bstr(text)) {}
    Variant(std::wstring_view text) : Variant(Bstr(text)) {}
    Variant(const std::wstring& text) : Variant(Bstr(text)) {}

    // VT_DISPATCH, unless the pointer's type is an interface without IDispatch.
    template <ObjectPointer Source>
    Variant(const Source& object) : Variant() {
        using Pointer = decltype(raw(object));
        if constexpr (std::convertible_to<Pointer, IUnknown*> && !std::convertible_to<Pointer, IDispatch*>) {
            punkVal = as<IUnknown>(object).detach();
            vt = VT_UNKNOWN;
        } else {
            pdispVal = as<IDispatch>(object).detach();
            vt = VT_DISPATCH;
        }
    }

    // An absent value is VT_NULL.
    template <class T>
    Variant(const std::optional<T>& value) : Variant(value ? Variant(*value) : null()) {}
    Variant(std::nullptr_t) = delete;  // say null(), or give a typed pointer

    ~Variant() {
        if (vt > VT_NULL) VariantClear(this);
    }

    Variant& operator=(Variant other) noexcept {
        std::swap<VARIANT>(*this, other);
        return *this;
    }

    static Variant null() noexcept;
    // What an omitted optional argument looks like.
    static Variant missing() noexcept;
    // A copy of an argument, looking through the reference that script hosts pass variables by.
    static Variant valueOf(const VARIANT& argument);

    static Variant attach(const VARIANT& value) noexcept {
        Variant result;
        static_cast<VARIANT&>(result) = value;
        return result;
    }
    [[nodiscard]] VARIANT detach() noexcept { return std::exchange<VARIANT>(*this, VARIANT{}); }

    // The address to pass as an out parameter.
    VARIANT* put() noexcept {
        *this = Variant();
        return this;
    }

    bool isNull() const noexcept { return vt == VT_NULL; }
    bool isEmpty() const noexcept { return vt == VT_EMPTY; }
    bool isMissing() const noexcept { return vt == VT_ERROR && scode == DISP_E_PARAMNOTFOUND; }

    // The standard conversions; all but the first throw the conversion's failure.
    std::optional<Variant> tryConvert(VARTYPE type) const;
    Variant convert(VARTYPE type) const;
    Bstr toString() const;
    bool toBool() const { return convert(VT_BOOL).boolVal != VARIANT_FALSE; }
    long toLong() const { return convert(VT_I4).lVal; }
    double toDouble() const { return convert(VT_R8).dblVal; }
    template <class Interface = IDispatch>
    Ptr<Interface> toObject() const {
        return as<Interface>(convert(VT_DISPATCH).pdispVal);
    }

    // Nothing when the value does not convert.
    std::optional<Bstr> tryString() const;
    // The string held; nothing for any other type.
    std::optional<Bstr> optionalString() const;
    // The object held, when it answers Interface; null for anything else.
    template <class Interface = IDispatch>
    Ptr<Interface> tryObject() const noexcept {
        return vt == VT_DISPATCH || vt == VT_UNKNOWN ? tryAs<Interface>(punkVal) : nullptr;
    }
};

static_assert(sizeof(Variant) == sizeof(VARIANT));

}  // namespace com
