// Both sides of an interface method, in values and exceptions:
//
//     HRESULT Theme::get_name(BSTR* out) { return answer(out, [&] { return loaded().name; }); }
//
//     const Ptr<ITheme> theme = get(model, &IModel::getTheme, L"HTML", name);
//     call(theme, &ITheme::update, false);
#pragma once

#include <tuple>

#include "platform/com/deferral.h"
#include "platform/com/variant.h"

namespace com {

// Writes a value through a non-null out parameter. A Bstr keeps its nullness; other text is never null.
inline void store(BSTR* out, Bstr value) { *out = value.detach(); }
inline void store(VARIANT* out, Variant value) {
    if (value.vt == VT_DISPATCH || value.vt == VT_UNKNOWN) Deferral::beforeHandOver();
    *out = value.detach();
}

template <std::derived_from<IUnknown> Interface, class Source>
void store(Interface** out, const Source& value) {
    if constexpr (std::is_null_pointer_v<Source>) {
        *out = nullptr;
    } else {
        Deferral::beforeHandOver();
        *out = as<Interface>(value).detach();
    }
}

// A bool is VARIANT_TRUE in a VARIANT_BOOL and 1 in a long.
template <class Number, class Source>
requires std::is_arithmetic_v<Number> || std::is_enum_v<Number>
void store(Number* out, Source value) {
    if constexpr (std::same_as<Number, VARIANT_BOOL> && std::same_as<Source, bool>) {
        *out = variantBool(value);
    } else {
        *out = static_cast<Number>(value);
    }
}

// The whole of a method with one result. The body runs first, so its failure comes before E_POINTER;
// on a failure nothing is written.
template <class Out, class Body>
HRESULT answer(Out* out, Body&& body) noexcept {
    return guard([&] {
        auto&& value = body();
        require(out, E_POINTER);
        store(out, std::forward<decltype(value)>(value));
    });
}

namespace detail {

// Keeps a converted argument alive for the length of a call.
template <class Owner>
struct Lent {
    Owner owner;
    operator decltype(owner.get())() const noexcept { return owner.get(); }
};

template <class Parameter, class Argument>
decltype(auto) lend(Argument&& argument) {
    using Given = std::remove_cvref_t<Argument>;
    using Pointee = std::remove_pointer_t<Parameter>;
    if constexpr (std::same_as<Parameter, VARIANT_BOOL> && std::same_as<Given, bool>) {
        return variantBool(argument);
    } else if constexpr (std::convertible_to<Argument, Parameter>) {
        return std::forward<Argument>(argument);
    } else if constexpr (std::same_as<Parameter, VARIANT>) {
        return Variant(argument);
    } else if constexpr (requires { Parameter{raw(argument)}; }) {
        return raw(argument);
    } else if constexpr (std::same_as<Parameter, BSTR>) {
        return Lent<Bstr>{argument};
    } else {
        return Lent<Ptr<Pointee>>{as<Pointee>(argument)};
    }
}

// The value type that receives an out parameter.
template <class Out>
struct Owning {
    using Type = Out;
};
template <>
struct Owning<BSTR> {
    using Type = Bstr;
};
template <>
struct Owning<VARIANT> {
    using Type = Variant;
};
template <std::derived_from<IUnknown> Interface>
struct Owning<Interface*> {
    using Type = Ptr<Interface>;
};

}  // namespace detail

// Calls a method and throws its failure; a null object is E_POINTER. Arguments may be Ptrs, any kind of
// string for a BSTR, any value for a VARIANT and bool for a VARIANT_BOOL. An object that lacks the
// method's interface at compile time is queried for it.
template <ObjectPointer Source, class Interface, class... Parameters, class... Arguments>
HRESULT call(const Source& object, HRESULT (STDMETHODCALLTYPE Interface::*method)(Parameters...),
             Arguments&&... arguments) {
    static_assert(sizeof...(Parameters) == sizeof...(Arguments), "wrong number of arguments");
    require(raw(object), E_POINTER);
    // The reference outlasts a callee that makes the caller drop its own.
    const Ptr<Interface> callee = as<Interface>(object);
    return check((callee.get()->*method)(detail::lend<Parameters>(std::forward<Arguments>(arguments))...));
}

// As call(), returning the last parameter as Bstr, Variant, Ptr or number; null or 0 if it is not written.
template <ObjectPointer Source, class Interface, class... Parameters, class... Arguments>
auto get(const Source& object, HRESULT (STDMETHODCALLTYPE Interface::*method)(Parameters...),
         Arguments&&... arguments) {
    using Last = std::tuple_element_t<sizeof...(Parameters) - 1, std::tuple<Parameters...>>;
    typename detail::Owning<std::remove_pointer_t<Last>>::Type result{};
    if constexpr (requires { result.put(); }) {
        com::call(object, method, std::forward<Arguments>(arguments)..., result.put());
    } else {
        com::call(object, method, std::forward<Arguments>(arguments)..., &result);
    }
    return result;
}

}  // namespace com
