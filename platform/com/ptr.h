// The owning interface pointer, and queries and comparisons of COM identity.
#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <utility>

#include "platform/com/error.h"

namespace com {

// Holds one reference on an interface or on one of our own classes.
template <class T>
class Ptr {
public:
    Ptr() noexcept = default;
    Ptr(std::nullptr_t) noexcept {}
    Ptr(T* object) noexcept : object_(object) {
        if (object_) object_->AddRef();
    }
    Ptr(const Ptr& other) noexcept : Ptr(other.object_) {}
    Ptr(Ptr&& other) noexcept : object_(other.detach()) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ptr(Ptr<U> other)
    noexcept : object_(other.detach()) {}

    ~Ptr() {
        if (T* object = detach()) object->Release();
    }

    // The old object is released last, when this pointer is already in its new state.
    Ptr& operator=(Ptr other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }

    // Takes over a reference that the caller already owns.
    static Ptr attach(T* object) noexcept {
        Ptr result;
        result.object_ = object;
        return result;
    }
    [[nodiscard]] T* detach() noexcept { return std::exchange(object_, nullptr); }

    // The address to pass as an out parameter.
    T** put() noexcept {
        *this = nullptr;
        return &object_;
    }
    void** putVoid() noexcept { return reinterpret_cast<void**>(put()); }

    T* get() const noexcept { return object_; }
    T* operator->() const noexcept { return object_; }
    T& operator*() const noexcept { return *object_; }
    explicit operator bool() const noexcept { return object_ != nullptr; }
    bool operator==(const Ptr&) const noexcept = default;

private:
    T* object_ = nullptr;
};

// The plain pointer behind a pointer, a Ptr or any other handle with get().
template <class T>
T* raw(T* object) noexcept {
    return object;
}
template <class Handle>
auto raw(const Handle& handle) noexcept -> decltype(handle.get()) {
    return handle.get();
}

template <class T>
concept ObjectPointer = requires(const T& object) {
    raw(object)->AddRef();
};

// The object as Interface, or null when it is null or does not answer. A base class costs no query.
template <class Interface, ObjectPointer Source>
Ptr<Interface> tryAs(const Source& source) noexcept {
    auto* object = raw(source);
    if constexpr (std::convertible_to<decltype(object), Interface*>) {
        return static_cast<Interface*>(object);
    } else {
        void* result = nullptr;
        if (!object || FAILED(object->QueryInterface(iid<Interface>(), &result))) return nullptr;
        return Ptr<Interface>::attach(static_cast<Interface*>(result));
    }
}

// Null stays null; an object that does not answer is E_NOINTERFACE.
template <class Interface, ObjectPointer Source>
Ptr<Interface> as(const Source& source) {
    Ptr<Interface> result = tryAs<Interface>(source);
    require(result || !raw(source), E_NOINTERFACE);
    return result;
}

// The object's IUnknown, without a reference: valid as long as the object is.
template <ObjectPointer Source>
IUnknown* identity(const Source& source) noexcept {
    Ptr<IUnknown> unknown;
    if (auto* object = raw(source)) object->QueryInterface(IID_IUnknown, unknown.putVoid());
    return unknown.get();
}

template <ObjectPointer A, ObjectPointer B>
bool sameObject(const A& a, const B& b) noexcept {
    return identity(a) == identity(b);
}

template <class Interface>
Ptr<Interface> createInstance(const CLSID& clsid) {
    Ptr<Interface> object;
    check(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, iid<Interface>(), object.putVoid()));
    return object;
}

template <class Interface>
Ptr<Interface> createInstance(const wchar_t* progId) {
    CLSID clsid{};
    check(CLSIDFromProgID(progId, &clsid));
    return createInstance<Interface>(clsid);
}

}  // namespace com
