// The Windows headers that COM code needs, and the id of an interface by its type.
#pragma once

#include <windows.h>

#include <dispex.h>
#include <ocidl.h>
#include <olectl.h>

namespace com {

template <class Interface>
constexpr const IID& iid() {
    return __uuidof(Interface);
}

}  // namespace com
