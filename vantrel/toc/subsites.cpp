/*
 * Asks the host's descriptor, by member name, for the trees and lists of other subsites, and finds
 * the visibility the site imposes on this document. readDescriptor() replaces the descriptor that
 * later calls use; while it is null they return null or nothing. loadFlags() reads it anew as
 * well, so the flags come from the current one.
 */
#include "vantrel/toc/subsites.h"

namespace vantrel::toc {
namespace {

// An object must be an element; any other value is none.
Element elementOf(const Variant& value) {
    const std::optional<Variant> object = value.tryConvert(VT_DISPATCH);
    return object ? as<IXMLDOMElement>(object->pdispVal) : nullptr;
}

}  // namespace

Subsites::Subsites(const Source& source)
    : source_(source), ownSubsiteGID_(get(source.document(), &IQorDocument::get_subsiteGID).str()) {}

void Subsites::readDescriptor() {
    descriptor_ = get(source_.document(), &IQorDocument::get_subsitesDescriptor);
}

std::optional<Bstr> Subsites::declaredRootGID() const {
    return descriptor_ ? textOf(com::getProperty(descriptor_, L"rootSubsiteGID")) : std::nullopt;
}

std::wstring Subsites::getRootSubsiteGID() const {
    const std::optional<Bstr> gid = declaredRootGID();
    // An empty GID counts as none here, whereas declaredRootGID() hands it on as it is.
    return gid && !gid->empty() ? gid->str() : ownSubsiteGID_;
}

Element Subsites::callGetSubsiteLocalToc(const std::wstring& gid, const TocKey& key) const {
    if (!descriptor_) return nullptr;
    return elementOf(com::invoke(descriptor_, L"getSubsiteLocalToc", gid, key.name, key.lang));
}

Element Subsites::callGetLocalSubsitesList(const std::wstring& gid, const Bstr& lang) const {
    if (!descriptor_) return nullptr;
    return elementOf(com::invoke(descriptor_, L"getLocalSubsitesList", gid, lang));
}

void Subsites::loadFlags() {
    // Set before the host is called, so that a requireFlags() from inside the load returns at once
    // instead of starting a second one.
    flagsRead_ = true;
    // Cleared before anything can throw, so old flags do not survive a failed load.
    ownFlags_ = {};
    readDescriptor();
    if (descriptor_) ownFlags_ = readFlags();
}

void Subsites::requireFlags() {
    if (flagsRead_) return;
    // Takes the mark back when loadFlags() throws, and the next request tries again. A direct
    // loadFlags() that fails leaves the mark set.
    com::Finally failure([this] { flagsRead_ = false; });
    loadFlags();
    failure.dismiss();
}

Visibility Subsites::readFlags() const {
    // A descriptor need not have this property.
    Variant value;
    ignoreFailure([&] { value = com::getProperty(descriptor_, L"xmlDom"); });
    const std::optional<Variant> object = value.tryConvert(VT_DISPATCH);
    if (!object) return {};

    const xml::Node description = object->tryObject<IXMLDOMNode>();
    // A missing property means no restriction, but an object that is not a node is an error.
    require(description, E_FAIL);
    for (const Element& block :
         description.select(L"/qor:subsitesDesc/qor:subsiteDesc/qor:tocRoot/qor:subsiteTocBlock")) {
        // The first block with this GID decides, and only blocks directly under the tocRoot are
        // looked at.
        if (block.attribute(L"subsiteGID") == ownSubsiteGID_) return readVisibility(block, MediasForm::names);
    }
    return {};
}

}  // namespace vantrel::toc
