// A server is its class table. The class factories, the registration and the entry points follow from it.
#pragma once

#include <memory>
#include <span>

#include "platform/com/object.h"

namespace com {

enum class Threading { apartment, both };

// Makes an object for the class factory; `outer` is null unless the object is to be aggregated.
using Creator = Ptr<IUnknown> (*)(IUnknown* outer);

struct ClassInfo {
    const CLSID& clsid;
    // As in the type library. The ProgID is the server's name, a point and this name, capitalised.
    const wchar_t* name;
    Threading threading;
    // Null for a class that only the server itself creates.
    Creator create = nullptr;
};

struct Server {
    const wchar_t* name;
    std::span<const ClassInfo> classes;
};

// Defined once by each server.
const Server& server();

// Writes and removes the classes, the type library and those of its interfaces that are the server's own.
void registerServer(const Server& server);
void unregisterServer(const Server& server);

Ptr<IClassFactory> getClassObject(const Server& server, const CLSID& clsid);

template <class T>
Ptr<IUnknown> createPlain(IUnknown* outer) {
    require(!outer, CLASS_E_NOAGGREGATION);
    return as<IUnknown>(make<T>());
}

template <class T>
Ptr<IUnknown> createAggregatable(IUnknown* outer) {
    T* const base = make<T>().detach();
    Ptr<IUnknown> object = Ptr<IUnknown>::attach(identity(base));
    return outer ? aggregate(std::move(object), *base, outer) : object;
}

// Every request gets the same object, which lives until the server is unloaded.
template <class T>
Ptr<IUnknown> createSingleton(IUnknown* outer) {
    require(!outer, CLASS_E_NOAGGREGATION);
    static const Resident<T>* const instance = [] {
        auto created = std::make_unique<Resident<T>>();
        module::atUnload([kept = created.get()] { delete kept; });
        return created.release();
    }();
    return as<IUnknown>(*instance);
}

}  // namespace com
