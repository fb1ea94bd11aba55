// What a simple type, an accessory and an attribute hold, and how they come by it.
#pragma once

#include "vantrel/foundation/collections.h"
#include "vantrel/schema/derivable.h"

namespace vantrel {

struct SimpleTypeValues {
    Bstr kind, defaultValue, check, min, max, icon, precision, toc, root, group, title, tooltip, active,
        visible, comment, controlName, width, height, columns, style, mode, linkType, extension, path,
        profile, copyOperation, copySample, bind, medias;
    bool locale = false;
    bool localToc = false;
    bool triggerRefresh = false;
    bool preview = true;
    bool canBeDestroyed = true;
    bool isAlbum = false;
    bool isLink = false;
    Ptr<ObjectList> options;
};

inline constexpr FamilyEvents<_ISimpleTypeEvents, IDispatch> simpleTypeEvents{
    .change = SimpleTypeEvents::onBeforeSimpleTypeChange,
    .destroy = SimpleTypeEvents::onBeforeSimpleTypeDestroy,
    .announcement = Announcement::simpleType};

class SimpleTypeCore
    : public Derivable<SimpleTypeCore, SimpleTypeValues, &IModel::getSimpleTypeByName, simpleTypeEvents> {
public:
    // Set by the host for one context node. The type never reads them, and clears them when it resolves.
    struct Effective {
        Bstr defaultValue;
        Ptr<IDispatch> options;
    };

    void load(IXMLDOMElement* source, IQorDocument* document, BSTR sourceNamespace, IModel* model);

    Effective& effective();

protected:
    SimpleTypeCore() = default;
    ~SimpleTypeCore() = default;

private:
    void resetValues() final;
    void read(const xml::Element& element, SimpleTypeCore* base) final;
    void readValuesAfterFailure(const xml::Element& element) final;
    void readOptions(const xml::Element& element, SimpleTypeCore* base);

    Effective effective_;
};

}  // namespace vantrel
