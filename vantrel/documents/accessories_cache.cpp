#include "vantrel/documents/accessories_cache.h"

#include "vantrel/documents/meta_records.h"
#include "vantrel/foundation/collections.h"
#include "vantrel/foundation/conversions.h"
#include "vantrel/foundation/model_access.h"

namespace vantrel {
namespace {

constexpr RecordKind formatRecord{L"accessories", L"format"};
constexpr RecordKind valueRecord{L"accessory", L"name"};

std::map<std::wstring, std::wstring> storedValues(const xml::Element& accessories) {
    std::map<std::wstring, std::wstring> values;
    for (const xml::Element& child : accessories.children()) {
        if (!child.is(ns::system, valueRecord.name)) continue;
        const auto name = child.optionalAttribute(valueRecord.keyAttribute);
        const auto value = child.optionalAttribute(L"value");
        if (name && value) values[*name] = *value;
    }
    return values;
}

}  // namespace

HRESULT AccessoriesCache::initialize(IQorDocument* owner, BSTR format) {
    return guard([&] {
        require(!document_ && !initialized_, E_UNEXPECTED);
        require(owner, E_INVALIDARG);
        document_ = owner;
        format_ = com::view(format);
        element_ = formatRecord.ensure(owner, metaOf(owner), format_);
        refresh();
        initialized_ = true;
    });
}

HRESULT AccessoriesCache::destroy() { return std::exchange(document_, nullptr) ? S_OK : E_UNEXPECTED; }

Ptr<IQorDocument> AccessoriesCache::writableDocument() const {
    require(initialized_ && document_, E_UNEXPECTED);
    return document_;
}

HRESULT AccessoriesCache::put_theme(BSTR name) {
    return guard([&] {
        const Ptr<IQorDocument> owner = writableDocument();
        element_.setAttribute(L"theme", com::view(name));
        call(getModel(), &IModelExternalDispatch::context_modifyNode, element_);
        refresh();
    });
}

HRESULT AccessoriesCache::setValue(BSTR name, BSTR value) {
    return guard([&] {
        const Ptr<IQorDocument> owner = writableDocument();
        if (!values_->lookup(com::view(name))) {
            return consoleDump(
                getModel(), concat(L"accessory '", name, L"' not used by theme '", theme_, L"' in format '",
                                   format_, L"'. can't store new value in document !"));
        }
        const xml::Element record = valueRecord.ensure(owner, element_, com::view(name));
        record.setAttribute(L"value", com::view(value));
        call(getModel(), &IModelExternalDispatch::context_modifyNode, record);
        values_->assign(com::view(name), std::wstring(com::view(value)));
        lastModified_ = currentDate();
    });
}

void AccessoriesCache::refresh() {
    // The host may ask for an accessory while it works out the default of one.
    com::requireStack();
    const Ptr<IQorDocument> owner = document_;
    require(owner, E_UNEXPECTED);
    const Ptr<IModel> model = getModel();
    const Ptr<ITheme> theme = chooseTheme(model);

    const Ptr<PropertiesMap> values = values_ = make<PropertiesMap>();
    values->assign(L"theme", theme_);
    addAccessories(*values, model, theme, xml::rootOf(owner));
    if (theme) addInits(*values, model, theme);
    lastModified_ = currentDate();
}

// The default is never written back: it stays a choice of the moment.
Ptr<ITheme> AccessoriesCache::chooseTheme(const Ptr<IModel>& model) {
    const std::optional<std::wstring> chosen = element_.optionalAttribute(L"theme");
    theme_ = chosen.value_or(L"");
    Ptr<ITheme> theme = chosen ? get(model, &IModel::getTheme, format_, *chosen) : nullptr;
    if (chosen && !theme) {
        consoleDump(model, concat(L"theme '", *chosen, L"' not defined in format '", format_,
                                  L"'. Use default theme !"));
    }
    if (!theme) theme = get(model, &IModel::getFirstTheme, format_);
    if (theme) theme_ = get(theme, &ITheme::get_name).str();
    return theme;
}

void AccessoriesCache::addAccessories(PropertiesMap& values, const Ptr<IModel>& model,
                                      const Ptr<ITheme>& theme, const xml::Element& root) const {
    const auto stored = storedValues(element_);
    const Ptr<ObjectSet> used = make<ObjectSet>();
    call(model, &IModel::fillAccessorySetFromSteps, format_, used);
    if (theme) call(theme, &ITheme::fillAccessorySetFromSteps, used);

    for (const Ptr<IAccessory>& accessory : itemsOf<IAccessory>(used)) {
        const Bstr name = get(accessory, &ISimpleType::get_name);
        const auto found = stored.find(name.str());
        values.assign(
            name, found != stored.end() ? found->second : defaultValueOf(accessory, name, model, root).str());
    }
}

Bstr AccessoriesCache::defaultValueOf(const Ptr<ISimpleType>& accessory, const Bstr& name,
                                      const Ptr<IModel>& model, const xml::Element& root) const {
    call(model, &IModelExternalDispatch::context_realizeSimpleType, accessory, root);
    Bstr value = get(accessory, &ISimpleType::get_effectiveDefaultValue);
    // A host that has no answer leaves the accessory's own default.
    ignoreFailure([&] {
        value = get(model, &IModelExternalDispatch::context_getAccessoryDefaultValue, format_, theme_, name,
                    value);
    });
    return value;
}

// A theme's inits win even over stored values.
void AccessoriesCache::addInits(PropertiesMap& values, const Ptr<IModel>& model,
                                const Ptr<ITheme>& theme) const {
    const Ptr<IPropertiesMap> inits = get(theme, &ITheme::get_accessoryInits);
    if (!inits) return;
    const Ptr<IQorDocument> source = get(theme, &ITheme::get_document);
    const Bstr sourceNamespace = get(source, &IQorDocument::get_namespace).tryString().value_or(L"");
    for (const auto& [name, value] : membersOf(inits)) {
        const xml::Name resolved = splitElementName(source, name, sourceNamespace);
        if (get(model, &IModel::getAccessoryByName, format_, resolved.baseName, resolved.namespaceURI)) {
            values.assign(name, value.toString().str());
        }
    }
}

Ptr<AccessoriesCache> AccessoriesCaches::of(IQorDocument& owner, std::wstring_view format) {
    if (const auto found = byFormat_.find(format); found != byFormat_.end()) return found->second;
    const Ptr<AccessoriesCache> cache = make<AccessoriesCache>();
    call(cache, &IAccessoriesCacheConstruct::initialize, &owner, format);
    // The host may have asked for the same format meanwhile; the cache it got is the one to keep.
    return byFormat_.try_emplace(std::wstring(format), cache).first->second;
}

HRESULT AccessoriesCaches::clear() noexcept {
    HRESULT result = S_OK;
    for (const auto& entry : std::exchange(byFormat_, {})) {
        const HRESULT detached = entry.second->destroy();
        if (result == S_OK) result = detached;
    }
    return result;
}

}  // namespace vantrel
