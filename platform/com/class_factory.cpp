/*
 * Answers a request for a class object by finding the class id in the server's table and wrapping
 * its creator in a factory, which makes an object on each request.
 */
#include <algorithm>

#include "platform/com/server.h"

namespace com {
namespace {

class ClassFactory final : public Object<ClassFactory, IClassFactory> {
public:
    explicit ClassFactory(Creator create) : create_(create) {}

    STDMETHODIMP CreateInstance(IUnknown* outer, REFIID id, void** out) override {
        return guard([&] {
            require(out, E_POINTER);
            *out = nullptr;
            // COM lets an outer object ask only for IUnknown here, as it needs the inner object's
            // own, undelegated one.
            require(!outer || id == IID_IUnknown, CLASS_E_NOAGGREGATION);
            return create_(outer)->QueryInterface(id, out);
        });
    }

    STDMETHODIMP LockServer(BOOL lock) override {
        lock ? module::lock() : module::unlock();
        return S_OK;
    }

private:
    Creator create_;
};

}  // namespace

Ptr<IClassFactory> getClassObject(const Server& server, const CLSID& clsid) {
    const auto found =
        std::ranges::find_if(server.classes, [&](const ClassInfo& info) { return info.clsid == clsid; });
    // A class listed without a creator is refused like an unknown id.
    require(found != server.classes.end() && found->create, CLASS_E_CLASSNOTAVAILABLE);
    return make<ClassFactory>(found->create);
}

}  // namespace com
