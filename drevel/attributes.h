// Named values on elements and event objects, which keep them alike.
#pragma once

#include <optional>

#include "platform/com/call.h"

namespace drevel {

inline constexpr LONG ignoringCase = 0;
inline constexpr LONG matchingCase = 1;

// Nothing for a value without a string form, such as the null of an absent attribute.
template <class Holder>
std::optional<com::Bstr> readAttribute(const com::Ptr<Holder>& holder, std::wstring_view name) {
    return com::get(holder, &Holder::getAttribute, name, ignoringCase).tryString();
}

template <class Holder>
void writeAttribute(const com::Ptr<Holder>& holder, std::wstring_view name, const com::Bstr& value,
                    LONG flags) {
    com::call(holder, &Holder::setAttribute, name, value, flags);
}

}  // namespace drevel
