// Which elements an element may contain: declared by name as a complex type, or inside an element definition
// as its content model. Either may extend a complex type.
#pragma once

#include "vantrel/foundation/collections.h"
#include "vantrel/foundation/qor_object.h"
#include "vantrel/schema/derivable.h"

namespace vantrel {

struct ComplexTypeValues {
    Bstr model;
    bool contextElements = false;
    Variant maxOccurs = Variant::null();
    Ptr<ObjectList> elements = make<ObjectList>();
};

inline constexpr FamilyEvents<_IComplexTypeEvents, IComplexType> complexTypeEvents{
    .change = ComplexTypeEvents::onBeforeComplexTypeChange,
    .destroy = ComplexTypeEvents::onBeforeComplexTypeDestroy,
    .announcement = Announcement::complexType};

class ComplexTypeCore
    : public Derivable<ComplexTypeCore, ComplexTypeValues, &IModel::getComplexTypeByName, complexTypeEvents> {
protected:
    ComplexTypeCore() = default;
    ~ComplexTypeCore() = default;

    void load(IXMLDOMElement* source, IComponent* component, IModel* model);

private:
    void resetValues() final;
    void read(const xml::Element& element, ComplexTypeCore* base) final;

    Ptr<IComponent> component_;
};

template <class Derived, Word kind, class Interface, class Construct>
class ComplexTypeBase : public QorObject<Derived, kind, Interface, Construct, ComplexTypeCore> {
    using Values = ComplexTypeValues;

public:
    ~ComplexTypeBase() override { this->destroyOnce(); }

    STDMETHODIMP get_name(BSTR* out) override { return this->answerName(out); }
    STDMETHODIMP get_baseName(BSTR* out) override { return this->answerBaseName(out); }
    STDMETHODIMP get_basedOnNamespace(VARIANT* out) override { return this->answerBasedOnNamespace(out); }

    STDMETHODIMP get_model(VARIANT* out) override { return this->answerValue(out, &Values::model); }
    STDMETHODIMP get_contextElements(LONG* out) override {
        return this->answerValue(out, &Values::contextElements);
    }
    STDMETHODIMP get_maxOccurs(VARIANT* out) override { return this->answerValue(out, &Values::maxOccurs); }
    STDMETHODIMP get_elements(IObjectList** out) override {
        return this->answerValue(out, &Values::elements);
    }

    STDMETHODIMP loadXML(IXMLDOMElement* source, IComponent* component, IModel* model) override {
        return guard([&] { this->load(source, component, model); });
    }
    STDMETHODIMP destroy() override { return this->answerDestroy(); }
    STDMETHODIMP releaseXMLDOM() override { return this->answerReleaseXMLDOM(); }

private:
    Ptr<IComplexType> sender() final { return static_cast<Interface*>(this); }
};

class ComplexType final
    : public ComplexTypeBase<ComplexType, L"complexType", IComplexType, IComplexTypeConstruct> {};

class contentModel final
    : public ComplexTypeBase<contentModel, L"contentModel", IContentModel, IContentModelConstruct> {};

}  // namespace vantrel
