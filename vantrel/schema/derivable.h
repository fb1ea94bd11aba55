// Values that an object reads from the attributes of its element or, where one is absent, takes from its
// base.
#pragma once

#include <variant>

#include "vantrel/foundation/conversions.h"
#include "vantrel/schema/base_follower.h"

namespace vantrel {

enum class FlagTest { onlyTrue, allButFalse };

// One row of a table of such attributes. Absent text is a null string, and an absent number is VT_NULL.
template <class Values>
class Inheritable {
public:
    constexpr Inheritable(const wchar_t* attribute, Bstr Values::*text)
        : attribute_(attribute), field_(text) {}
    constexpr Inheritable(const wchar_t* attribute, bool Values::*flag, FlagTest test = FlagTest::onlyTrue)
        : attribute_(attribute), field_(flag), test_(test) {}
    constexpr Inheritable(const wchar_t* attribute, Variant Values::*number, VARTYPE type)
        : attribute_(attribute), field_(number), numberType_(type) {}

    template <class Field>
    bool fills(Field Values::*field) const {
        return field_ == Member(field);
    }

    bool isFlag() const noexcept { return std::holds_alternative<bool Values::*>(field_); }
    bool isGivenBy(const xml::Element& element) const { return element.hasAttribute(attribute_); }

    // False when the element does not have the attribute.
    bool readOwn(const xml::Element& element, Values& values) const {
        const std::optional<std::wstring> text = element.optionalAttribute(attribute_);
        if (text) std::visit([&](auto field) { parse(*text, values.*field); }, field_);
        return text.has_value();
    }

    void inherit(const Values& base, Values& values) const {
        std::visit([&](auto field) { values.*field = base.*field; }, field_);
    }

private:
    using Member = std::variant<Bstr Values::*, bool Values::*, Variant Values::*>;

    void parse(const std::wstring& text, Bstr& value) const { value = text; }
    void parse(const std::wstring& text, bool& value) const {
        value = test_ == FlagTest::onlyTrue ? text == trueString : text != falseString;
    }
    void parse(const std::wstring& text, Variant& value) const {
        value = xml::toNumber(text, numberType_).value_or(Variant::null());
    }

    const wchar_t* attribute_;
    Member field_;
    FlagTest test_{};
    VARTYPE numberType_{};
};

// A follower whose bases are all of the class Family, which fires the given FamilyEvents.
template <class Family, class Values, auto lookup, const auto& events>
class Derivable : public BaseFollower {
    using Events = std::remove_cvref_t<decltype(events)>;

public:
    const Values& resolvedValues() {
        realize();
        return values_;
    }

    // A whole getter: `return answerValue(out, &Values::icon);`
    template <class Out, class Field>
    HRESULT answerValue(Out* out, Field Values::*field) noexcept {
        return answer(out, [&]() -> decltype(auto) { return present<Out>(resolvedValues().*field); });
    }

protected:
    Derivable() : BaseFollower(com::iid<typename Events::Interface>(), events.announcement) {}
    ~Derivable() = default;

    virtual void read(const xml::Element& element, Family* base) = 0;
    // The object as its events name it.
    virtual Ptr<typename Events::Sender> sender() = 0;

    void readProperty(const Inheritable<Values>& property, const xml::Element& element, Family* base) {
        if (!property.readOwn(element, values_) && base) property.inherit(base->resolvedValues(), values_);
    }

    Values values_;

private:
    void fireFamilyEvent(Moment moment) final {
        const auto& member = moment == Moment::change ? events.change : events.destroy;
        fire(member, sender());
    }
    Ptr<BaseFollower> findBase(const xml::Name& name) final {
        return com::implementation<Family>(get(owningModel(), lookup, name.baseName, name.namespaceURI));
    }
    void readValues(const xml::Element& element, BaseFollower* base) final {
        read(element, static_cast<Family*>(base));
    }

    template <class Out, class Field>
    static decltype(auto) present(const Field& value) {
        if constexpr (!std::same_as<Field, Bstr>) {
            return value;
        } else if constexpr (std::same_as<Out, BSTR>) {
            return value.view();
        } else {
            return value.isNull() ? Variant::null() : Variant(value);
        }
    }
};

}  // namespace vantrel
