// The description of one scalar value. Its three classes differ only in their interfaces and kind word.
//
// An accessory or attribute is an ISimpleType by derivation only: it does not answer a query for it.
#pragma once

#include "vantrel/foundation/dispatch_maps.h"
#include "vantrel/foundation/qor_object.h"
#include "vantrel/schema/simple_type_core.h"
#include "vantrel/schema/simple_type_dispatch.h"

namespace vantrel {

template <class Derived, Word kind, class Interface, class Construct>
class SimpleTypeBase
    : public QorObject<Derived, kind, SimpleTypeDispatch<Interface>, Construct, Enumerable, SimpleTypeCore> {
    using Values = SimpleTypeValues;

public:
    ~SimpleTypeBase() override { this->destroyOnce(); }

    STDMETHODIMP get_name(BSTR* out) override { return this->answerName(out); }
    STDMETHODIMP get_baseName(BSTR* out) override { return this->answerBaseName(out); }
    STDMETHODIMP get_typeNamespace(VARIANT* out) override { return this->answerBasedOnNamespace(out); }

    STDMETHODIMP get_kind(VARIANT* out) override { return this->answerValue(out, &Values::kind); }
    STDMETHODIMP get_locale(LONG* out) override { return this->answerValue(out, &Values::locale); }
    STDMETHODIMP get_defaultValue(VARIANT* out) override {
        return this->answerValue(out, &Values::defaultValue);
    }
    STDMETHODIMP get_check(VARIANT* out) override { return this->answerValue(out, &Values::check); }
    STDMETHODIMP get_min(VARIANT* out) override { return this->answerValue(out, &Values::min); }
    STDMETHODIMP get_max(VARIANT* out) override { return this->answerValue(out, &Values::max); }
    STDMETHODIMP get_precision(VARIANT* out) override { return this->answerValue(out, &Values::precision); }
    STDMETHODIMP get_toc(VARIANT* out) override { return this->answerValue(out, &Values::toc); }
    STDMETHODIMP get_root(VARIANT* out) override { return this->answerValue(out, &Values::root); }
    STDMETHODIMP get_group(VARIANT* out) override { return this->answerValue(out, &Values::group); }
    STDMETHODIMP get_title(VARIANT* out) override { return this->answerValue(out, &Values::title); }
    STDMETHODIMP get_tooltip(VARIANT* out) override { return this->answerValue(out, &Values::tooltip); }
    STDMETHODIMP get_icon(VARIANT* out) override { return this->answerValue(out, &Values::icon); }
    STDMETHODIMP get_active(VARIANT* out) override { return this->answerValue(out, &Values::active); }
    STDMETHODIMP get_visible(VARIANT* out) override { return this->answerValue(out, &Values::visible); }
    STDMETHODIMP get_comment(VARIANT* out) override { return this->answerValue(out, &Values::comment); }
    STDMETHODIMP get_controlName(VARIANT* out) override {
        return this->answerValue(out, &Values::controlName);
    }
    STDMETHODIMP get_width(VARIANT* out) override { return this->answerValue(out, &Values::width); }
    STDMETHODIMP get_height(VARIANT* out) override { return this->answerValue(out, &Values::height); }
    STDMETHODIMP get_columns(VARIANT* out) override { return this->answerValue(out, &Values::columns); }
    STDMETHODIMP get_triggerRefresh(LONG* out) override {
        return this->answerValue(out, &Values::triggerRefresh);
    }
    STDMETHODIMP get_style(VARIANT* out) override { return this->answerValue(out, &Values::style); }
    STDMETHODIMP get_mode(VARIANT* out) override { return this->answerValue(out, &Values::mode); }
    STDMETHODIMP get_extension(VARIANT* out) override { return this->answerValue(out, &Values::extension); }
    STDMETHODIMP get_preview(LONG* out) override { return this->answerValue(out, &Values::preview); }
    STDMETHODIMP get_options(IObjectList** out) override { return this->answerValue(out, &Values::options); }
    STDMETHODIMP get_canBeDestroyed(LONG* out) override {
        return this->answerValue(out, &Values::canBeDestroyed);
    }
    STDMETHODIMP get_path(VARIANT* out) override { return this->answerValue(out, &Values::path); }
    STDMETHODIMP get_copyOperation(VARIANT* out) override {
        return this->answerValue(out, &Values::copyOperation);
    }
    STDMETHODIMP get_copySample(VARIANT* out) override { return this->answerValue(out, &Values::copySample); }
    STDMETHODIMP get_profile(VARIANT* out) override { return this->answerValue(out, &Values::profile); }
    STDMETHODIMP get_isAlbum(VARIANT_BOOL* out) override { return this->answerValue(out, &Values::isAlbum); }
    STDMETHODIMP get_isLink(VARIANT_BOOL* out) override { return this->answerValue(out, &Values::isLink); }
    STDMETHODIMP get_bind(VARIANT* out) override { return this->answerValue(out, &Values::bind); }
    STDMETHODIMP get_medias(VARIANT* out) override { return this->answerValue(out, &Values::medias); }
    STDMETHODIMP get_localToc(VARIANT_BOOL* out) override {
        return this->answerValue(out, &Values::localToc);
    }
    STDMETHODIMP get_linkType(VARIANT* out) override { return this->answerValue(out, &Values::linkType); }

    STDMETHODIMP get_effectiveDefaultValue(BSTR* out) override {
        return answer(out, [&] { return this->effective().defaultValue.view(); });
    }
    STDMETHODIMP put_effectiveDefaultValue(BSTR text) override {
        return guard([&] { this->effective().defaultValue = text; });
    }
    STDMETHODIMP get_effectiveOptions(VARIANT* out) override {
        return answer(out, [&] {
            const Ptr<IDispatch>& options = this->effective().options;
            return options ? Variant(options) : Variant::null();
        });
    }
    STDMETHODIMP put_effectiveOptions(VARIANT argument) override {
        return guard([&] {
            Ptr<IDispatch>& options = this->effective().options;
            const Variant given = Variant::valueOf(argument);
            require(given.isNull() || given.vt == VT_DISPATCH, E_INVALIDARG);
            options = given.isNull() ? nullptr : given.pdispVal;
        });
    }

    STDMETHODIMP loadXML(IXMLDOMElement* source, IQorDocument* document, BSTR sourceNamespace,
                         IModel* model) override {
        return guard([&] { this->load(source, document, sourceNamespace, model); });
    }
    STDMETHODIMP destroy() override { return this->answerDestroy(); }
    STDMETHODIMP releaseXMLDOM() override { return this->answerReleaseXMLDOM(); }

private:
    Ptr<IDispatch> sender() final { return static_cast<Interface*>(this); }
};

class SimpleType final : public SimpleTypeBase<SimpleType, L"simpleType", ISimpleType, ISimpleTypeConstruct> {
};

class Accessory final : public SimpleTypeBase<Accessory, L"accessory", IAccessory, IAccessoryConstruct> {};

class attribute final : public SimpleTypeBase<attribute, L"attribute", IAttribute, IAttributeConstruct> {};

}  // namespace vantrel
