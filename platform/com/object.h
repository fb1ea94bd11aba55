// A COM class from one list:
//
//     class Theme final : public com::Object<Theme, ITheme, IThemeConstruct, com::Events<_IThemeEvents>> {
//
// An entry of the list is one of:
//   - an interface; a dual one gets its own IDispatch from the type library
//   - a part: a base class that implements one interface and names it `Implements`
//   - Also<Base>: answers a base of a listed interface too
//   - NoErrorInfo: leaves out ISupportErrorInfo, which otherwise comes with any dual interface
//   - any other base class, which implementation<>() can then find
// The first entry is the object's identity; IDispatch and IDispatchEx go to the first entry that has them.
#pragma once

#include <atomic>

#include "platform/com/dual.h"

namespace com {

template <class Base>
struct Also {
    using Answers = Base;
};
struct NoErrorInfo {};

// Answers E_NOTIMPL for every method of a toolchain interface; see add_interface_defaults() in CMake.
template <class Interface>
struct Defaults;

// Reference counting and QueryInterface, compiled once for all classes.
class ObjectBase {
public:
    ObjectBase(const ObjectBase&) = delete;
    ObjectBase& operator=(const ObjectBase&) = delete;

protected:
    ObjectBase() noexcept { module::lock(); }
    virtual ~ObjectBase() { module::unlock(); }

    // Null when the class does not answer. No reference is added.
    virtual void* findInterface(REFIID id) noexcept = 0;
    virtual void* findImplementation(const void* tag) noexcept = 0;

    HRESULT query(REFIID id, void** out) noexcept;
    ULONG addReference() noexcept;
    ULONG releaseReference() noexcept;

private:
    friend class Aggregate;
    template <class T>
    friend class Resident;

    HRESULT queryOwn(REFIID id, void** out) noexcept;
    void setResident(bool resident) noexcept;

    std::atomic<ULONG> references_ = 1;
    IUnknown* outer_ = nullptr;
    bool resident_ = false;
};

namespace detail {

template <class T>
inline char typeTag;

void* findImplementation(IUnknown* object, const void* tag) noexcept;

template <class Entry>
concept Part = requires {
    typename Entry::Implements;
};

template <class Interface>
struct Plain : Interface {
    using Implements = Interface;
};

}  // namespace detail

// The base class that stands for an entry of the list.
template <class Entry>
using Face = std::conditional_t<
    detail::Part<Entry> || !std::derived_from<Entry, IUnknown>, Entry,
    std::conditional_t<std::derived_from<Entry, IDispatch>, Dual<Entry>, detail::Plain<Entry>>>;

namespace detail {

template <class... Faces>
struct ErrorInfo : ISupportErrorInfo {
    using Implements = ISupportErrorInfo;

    STDMETHODIMP InterfaceSupportsErrorInfo(REFIID id) override {
        return (isDual<Faces>(id) || ...) ? S_OK : S_FALSE;
    }

private:
    template <class F>
    static bool isDual(REFIID id) noexcept {
        if constexpr (std::derived_from<F, IDispatch>) return id == iid<typename F::Implements>();
        return false;
    }
};

struct Nothing {};

template <class... Faces>
using ErrorInfoFor = std::conditional_t<(std::derived_from<Faces, IDispatch> || ...) &&
                                            !(std::same_as<Faces, NoErrorInfo> || ...),
                                        ErrorInfo<Faces...>, Nothing>;

}  // namespace detail

template <class Derived, class... Entries>
class Object : public Face<Entries>..., public detail::ErrorInfoFor<Face<Entries>...>, public ObjectBase {
public:
    STDMETHODIMP QueryInterface(REFIID id, void** out) final { return query(id, out); }
    STDMETHODIMP_(ULONG) AddRef() final { return addReference(); }
    STDMETHODIMP_(ULONG) Release() final { return releaseReference(); }

    // A reference on this object, to hold across a call out or to hand to someone.
    Ptr<Derived> self() noexcept { return static_cast<Derived*>(this); }

protected:
    void* findInterface(REFIID id) noexcept override {
        if (id == IID_IUnknown) return first<IUnknown>();
        if (id == IID_IDispatch) return first<IDispatch>();
        if (id == iid<IDispatchEx>()) return first<IDispatchEx>();
        void* found = nullptr;
        (void)((found = match<Face<Entries>>(id)) || ...);
        return found ? found : match<detail::ErrorInfoFor<Face<Entries>...>>(id);
    }

private:
    void* findImplementation(const void* tag) noexcept final {
        if (tag == &detail::typeTag<Derived>) return static_cast<Derived*>(this);
        void* found = nullptr;
        (void)((found = tag == &detail::typeTag<Entries> ? static_cast<Face<Entries>*>(this) : nullptr) ||
               ...);
        return found;
    }

    template <class F>
    void* match(REFIID id) noexcept {
        if constexpr (detail::Part<F>) {
            if (id == iid<typename F::Implements>()) return through<F, typename F::Implements>();
        } else if constexpr (requires { typename F::Answers; }) {
            if (id == iid<typename F::Answers>()) return first<typename F::Answers>();
        }
        return nullptr;
    }

    template <class Interface>
    Interface* first() noexcept {
        Interface* found = nullptr;
        (void)((found = through<Face<Entries>, Interface>()) || ...);
        return found;
    }

    template <class F, class Interface>
    Interface* through() noexcept {
        if constexpr (std::derived_from<F, Interface>) return static_cast<F*>(this);
        return nullptr;
    }
};

template <class T, class... Arguments>
Ptr<T> make(Arguments&&... arguments) {
    return Ptr<T>::attach(new T(std::forward<Arguments>(arguments)...));
}

// The class (or listed base class) of this module behind an interface; null for any other object.
// The pointer is valid as long as the argument is.
template <class T, ObjectPointer Source>
T* implementation(const Source& object) noexcept {
    return static_cast<T*>(detail::findImplementation(identity(object), &detail::typeTag<T>));
}

// Owns an object that lives as long as the server. Only others' references to it keep the server loaded.
template <class T>
class Resident {
public:
    Resident() { object_->setResident(true); }
    Resident(const Resident&) = delete;
    Resident& operator=(const Resident&) = delete;
    ~Resident() { object_->setResident(false); }

    T* get() const noexcept { return object_.get(); }
    T* operator->() const noexcept { return get(); }
    T& operator*() const noexcept { return *get(); }

private:
    Ptr<T> object_ = make<T>();
};

// Makes a new object, given by its only reference, part of an outer one. Returns the inner IUnknown that the
// outer one keeps.
Ptr<IUnknown> aggregate(Ptr<IUnknown> object, ObjectBase& base, IUnknown* outer);

}  // namespace com
