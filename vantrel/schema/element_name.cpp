#include "vantrel/schema/element_name.h"

#include "vantrel/foundation/conversions.h"
#include "vantrel/foundation/model_access.h"

namespace vantrel {
namespace {

// Nothing for a name without a prefix, and for an unknown prefix, which is only worth a warning.
std::optional<Bstr> namespaceOfPrefix(std::wstring_view name, IQorDocument* source) {
    const std::wstring prefix = prefixOf(name);
    if (prefix.empty()) return std::nullopt;
    require(source, E_INVALIDARG);
    std::optional<Bstr> uri = get(source, &IQorDocument::getNamespace, prefix).tryString();
    if (!uri) {
        consoleDump(getModel(),
                    concat(L"WARNING! Prefix '", prefix, L"' not defined in document '",
                           get(source, &IQorDocument::get_path), L"'. Can't resolve '", name, L"' !"));
    }
    return uri;
}

}  // namespace

HRESULT ElementName::get_baseName(BSTR* out) {
    return answer(out, [&] { return baseName_; });
}

HRESULT ElementName::get_namespace(BSTR* out) {
    return answer(out, [&] { return namespace_; });
}

HRESULT ElementName::splitName(BSTR prefixedName, VARIANT defaultNamespace, IQorDocument* source) {
    return guard([&] {
        namespace_.clear();
        baseName_ = baseNameOf(com::view(prefixedName));
        std::optional<Bstr> uri = namespaceOfPrefix(com::view(prefixedName), source);
        if (!uri) uri = Variant::valueOf(defaultNamespace).tryString();
        if (uri) namespace_ = uri->str();
    });
}

}  // namespace vantrel
