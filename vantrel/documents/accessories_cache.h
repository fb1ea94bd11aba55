// The theme and the accessory values of one document in one output format.
#pragma once

#include "vantrel/foundation/dispatch_maps.h"
#include "vantrel/foundation/qor_object.h"
#include "vantrel/foundation/xml.h"

namespace vantrel {

class AccessoriesCache final
    : public QorObject<AccessoriesCache, L"accessoriesCache", IAccessoriesCache, IAccessoriesCacheConstruct> {
public:
    STDMETHODIMP get_format(BSTR* out) override { return read(out, format_); }
    STDMETHODIMP get_theme(BSTR* out) override { return read(out, theme_); }
    STDMETHODIMP put_theme(BSTR name) override;
    STDMETHODIMP get_values(IPropertiesMap** out) override { return read(out, values_); }
    STDMETHODIMP setValue(BSTR name, BSTR value) override;
    STDMETHODIMP get_lastModified(double* out) override { return read(out, lastModified_); }

    STDMETHODIMP initialize(IQorDocument* owner, BSTR format) override;
    STDMETHODIMP destroy() override;

    // VT_NULL for a name that the values do not hold.
    Variant valueOf(std::wstring_view name) const { return values_->lookup(name); }

private:
    template <class Out, class Value>
    HRESULT read(Out* out, const Value& value) const {
        return initialized_ ? answer(out, [&] { return value; }) : E_UNEXPECTED;
    }

    // E_UNEXPECTED unless the cache is initialized and still has its document.
    Ptr<IQorDocument> writableDocument() const;
    void refresh();
    Ptr<ITheme> chooseTheme(const Ptr<IModel>& model);
    void addAccessories(PropertiesMap& values, const Ptr<IModel>& model, const Ptr<ITheme>& theme,
                        const xml::Element& root) const;
    Bstr defaultValueOf(const Ptr<ISimpleType>& accessory, const Bstr& name, const Ptr<IModel>& model,
                        const xml::Element& root) const;
    void addInits(PropertiesMap& values, const Ptr<IModel>& model, const Ptr<ITheme>& theme) const;

    bool initialized_ = false;
    // Not counted: the document holds the cache, and calls destroy() before it lets go.
    IQorDocument* document_ = nullptr;
    std::wstring format_;
    std::wstring theme_;
    xml::Element element_;
    Ptr<PropertiesMap> values_;
    double lastModified_ = 0;
};

// The caches of one document, by format.
class AccessoriesCaches {
public:
    AccessoriesCaches() = default;
    AccessoriesCaches(const AccessoriesCaches&) = delete;
    AccessoriesCaches& operator=(const AccessoriesCaches&) = delete;
    ~AccessoriesCaches() { clear(); }

    // Makes the cache at the first request. One that cannot be initialized is not kept.
    Ptr<AccessoriesCache> of(IQorDocument& owner, std::wstring_view format);
    // Detaches every cache from the document, and returns the first failure.
    HRESULT clear() noexcept;

private:
    std::map<std::wstring, Ptr<AccessoriesCache>, std::less<>> byFormat_;
};

}  // namespace vantrel
