#include "vantrel/documents/document.h"

namespace vantrel {

template <class Body>
HRESULT document::withAccessories(BSTR format, Body&& body) noexcept {
    return act([&](State& state) {
        const Ptr<AccessoriesCache> cache = state.accessories.of(*this, com::view(format));
        requireCurrent(state);
        return body(*cache);
    });
}

HRESULT document::getAccessoriesCache(BSTR format, IAccessoriesCache** out) {
    return withAccessories(format,
                           [&](AccessoriesCache& cache) { return answer(out, [&] { return &cache; }); });
}

HRESULT document::clearAccessories() {
    return act([](State& state) { return state.accessories.clear(); });
}

HRESULT document::getCurrentThemeName(BSTR format, BSTR* out) {
    return withAccessories(format, [&](AccessoriesCache& cache) { return cache.get_theme(out); });
}

HRESULT document::setCurrentThemeName(BSTR format, BSTR theme) {
    return withAccessories(format, [&](AccessoriesCache& cache) { return cache.put_theme(theme); });
}

HRESULT document::getAccessoryValues(BSTR format, IPropertiesMap** out) {
    return withAccessories(format, [&](AccessoriesCache& cache) { return cache.get_values(out); });
}

HRESULT document::getAccessoryValuesLastModified(BSTR format, double* out) {
    return withAccessories(format, [&](AccessoriesCache& cache) { return cache.get_lastModified(out); });
}

HRESULT document::getAccessory(BSTR format, BSTR name, VARIANT* out) {
    return withAccessories(format, [&](AccessoriesCache& cache) {
        return answer(out, [&] { return cache.valueOf(com::view(name)); });
    });
}

HRESULT document::setAccessory(BSTR format, BSTR name, BSTR value) {
    return withAccessories(format, [&](AccessoriesCache& cache) { return cache.setValue(name, value); });
}

}  // namespace vantrel
