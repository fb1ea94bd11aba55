// What all of the engine's COM face includes.
#pragma once

#include "platform/com/html_interfaces.h"

#include <html_defaults.h>

#include "platform/com/com.h"
#include "platform/htmlengine/core/markup.h"
#include "platform/htmlengine/core/range.h"

namespace htmlengine {

inline html::Text toText(std::wstring_view text) { return {text.begin(), text.end()}; }
inline html::Text toText(const wchar_t* text) { return toText(com::view(text)); }
inline std::wstring toWide(html::TextView text) { return {text.begin(), text.end()}; }

// The engine's own object behind an argument.
template <class T>
T& argument(IUnknown* object) {
    T* const found = com::implementation<T>(object);
    com::require(found, E_INVALIDARG);
    return *found;
}

// How the flags of getAttribute and setAttribute want names compared.
inline html::Match matchFor(LONG flags) {
    return (flags & 1) != 0 ? html::Match::Exactly : html::Match::IgnoringCase;
}

}  // namespace htmlengine

// The engine fires its own events by the DISPIDs that the platform's headers give them.
template <>
inline constexpr bool com::firedByDispid<HTMLDocumentEvents2> = true;
template <>
inline constexpr bool com::firedByDispid<HTMLWindowEvents2> = true;
