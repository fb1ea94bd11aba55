#include "vantrel/documents/meta_records.h"

namespace vantrel {

xml::Element RecordKind::find(const xml::Element& parent, std::wstring_view key) const {
    if (!parent) return nullptr;
    for (const xml::Element& child : parent.children()) {
        if (child.is(ns::system, name) && (!keyAttribute || child.optionalAttribute(keyAttribute) == key)) {
            return child;
        }
    }
    return nullptr;
}

xml::Element RecordKind::ensure(const Ptr<IQorDocument>& owner, const xml::Element& parent,
                                std::wstring_view key) const {
    if (xml::Element existing = find(parent, key)) return existing;
    xml::Element record =
        get(owner, &IQorDocument::createNode, concat(ns::systemPrefix, L":", name), ns::system, false);
    if (keyAttribute) record.setAttribute(keyAttribute, key);
    parent.append(record);
    return record;
}

xml::Element metaOf(const Ptr<IQorDocument>& owner) {
    xml::Element meta = get(owner, &IQorDocument::get_meta);
    require(meta, E_UNEXPECTED);
    return meta;
}

}  // namespace vantrel
