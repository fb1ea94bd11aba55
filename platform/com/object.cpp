/*
 * Does the reference counting and QueryInterface that all Object classes share. An object with an
 * outer one forwards both to it; otherwise it counts for itself and asks the class's
 * findInterface. A private query finds the C++ class behind an interface, and Aggregate is the
 * inner IUnknown that links an object to its outer one.
 */
#include "platform/com/object.h"

#include <cstdint>

namespace com {
namespace {

// A private query: an id with this tail carries a type tag's address, which no other module shares.
constexpr GUID implementationQuery{0, 0x5d1c, 0x4b7a, {0x9e, 0x63, 0x1f, 0xc8, 0x70, 0x2b, 0xa4, 0xd9}};

GUID queryFor(const void* tag) noexcept {
    GUID id = implementationQuery;
    id.Data1 = reinterpret_cast<std::uintptr_t>(tag);
    return id;
}

}  // namespace

void* detail::findImplementation(IUnknown* object, const void* tag) noexcept {
    void* found = nullptr;
    return object && object->QueryInterface(queryFor(tag), &found) == S_OK ? found : nullptr;
}

HRESULT ObjectBase::query(REFIID id, void** out) noexcept {
    return outer_ ? outer_->QueryInterface(id, out) : queryOwn(id, out);
}

HRESULT ObjectBase::queryOwn(REFIID id, void** out) noexcept {
    if (!out) return E_POINTER;
    // NOLINTNEXTLINE(performance-no-int-to-ptr): only compared, never followed
    const auto* tag = reinterpret_cast<const void*>(id.Data1);
    // The id is compared with one built from its own Data1, so only the fixed tail decides. This
    // answer adds no reference, unlike the one below.
    if (id == queryFor(tag)) {
        *out = findImplementation(tag);
    } else {
        *out = findInterface(id);
        if (*out) addReference();
    }
    return *out ? S_OK : E_NOINTERFACE;
}

ULONG ObjectBase::addReference() noexcept {
    if (outer_) return outer_->AddRef();
    const ULONG count = ++references_;
    // The owner's reference does not lock the module. The count going from 1 to 2 takes the lock,
    // and falling back to 1 gives it up.
    if (resident_ && count == 2) module::lock();
    return count;
}

ULONG ObjectBase::releaseReference() noexcept {
    if (outer_) return outer_->Release();
    const ULONG count = --references_;
    if (count == 0) {
        // References taken and dropped by the destructor must not delete the object again.
        references_ = MAXLONG;
        delete this;
    } else if (count == 1 && resident_) {
        module::unlock();
    }
    return count;
}

void ObjectBase::setResident(bool resident) noexcept {
    resident_ = resident;
    // At a count of 1 this gives back the constructor's lock, or retakes it for the destructor to
    // drop.
    if (references_ == 1) resident ? module::unlock() : module::lock();
}

// The inner IUnknown of an aggregated object: the only one that does not delegate.
class Aggregate final : public IUnknown, private ObjectBase {
public:
    Aggregate(Ptr<IUnknown> object, ObjectBase& base, IUnknown* outer)
        : object_(std::move(object)), base_(base) {
        base_.outer_ = outer;
    }
    // This runs before object_ is released, so that the release counts on the object itself and
    // not on the outer one.
    ~Aggregate() override { base_.outer_ = nullptr; }

    STDMETHODIMP QueryInterface(REFIID id, void** out) override {
        // Other ids go to queryOwn, because query would hand them back to the outer object, which
        // may be asking here.
        return id == IID_IUnknown ? query(id, out) : base_.queryOwn(id, out);
    }
    STDMETHODIMP_(ULONG) AddRef() override { return addReference(); }
    STDMETHODIMP_(ULONG) Release() override { return releaseReference(); }

private:
    void* findInterface(REFIID) noexcept override { return static_cast<IUnknown*>(this); }
    void* findImplementation(const void*) noexcept override { return nullptr; }

    Ptr<IUnknown> object_;
    ObjectBase& base_;
};

Ptr<IUnknown> aggregate(Ptr<IUnknown> object, ObjectBase& base, IUnknown* outer) {
    return make<Aggregate>(std::move(object), base, outer);
}

}  // namespace com
