// The state of the DLL or program that this library is linked into.
#pragma once

#include <functional>
#include <string>

#include "platform/com/ptr.h"

namespace com::module {

// Every live object holds one lock; the server may be unloaded when none is held.
void lock() noexcept;
void unlock() noexcept;
long lockCount() noexcept;

std::wstring path();

// The type library in this module's resources. It need not be registered.
Ptr<ITypeLib> loadTypeLibrary();

// Lives until the module is unloaded. E_NOTIMPL for an interface that the type library lacks.
ITypeInfo* loadTypeInfo(const IID& id);

// Cleanups run, last first, when the DLL is freed. At process exit they do not: the servers that they
// would call may already be gone.
void atUnload(std::function<void()> cleanup);
void unload() noexcept;

}  // namespace com::module
