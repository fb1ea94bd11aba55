/*
 * Turns the elements of a file into the objects and fields that component files and theme files
 * share. readRoot has to come first, since later readers load their parts with the directory or
 * the namespace it stores. Pages, copy samples, copy operations and accessory groups go into
 * collections the caller passes in, while accessories stay in a private map by base name. The
 * methods that work through that map call out to the accessories, and therefore allow for its
 * changing under them.
 */
#include "vantrel/model/compiled_content.h"

#include "vantrel/model/accessory_group.h"
#include "vantrel/model/compiled_file.h"
#include "vantrel/model/copy_operations.h"
#include "vantrel/model/page_template.h"
#include "vantrel/schema/part_loading.h"
#include "vantrel/schema/simple_type.h"

namespace vantrel {
namespace {

template <class Part>
void addByName(NamedObjectSet& set, const xml::Element& element, const std::wstring& ownerPath) {
    set.set(element.attribute(L"name"), loadPart<Part>(element, ownerPath));
}

}  // namespace

std::wstring CompiledContent::attributeOr(const xml::Element& element, const Bstr& attribute,
                                          const wchar_t* fallback) {
    const std::wstring value = element.attribute(attribute);
    // An attribute that is present but empty also gives the fallback, so a blank version reads as
    // 1.0.
    return value.empty() ? fallback : value;
}

void CompiledContent::readRoot(const xml::Element& root) {
    name = root.attribute(L"name");
    title = root.attribute(L"title");
    comment = root.attribute(L"comment");
    version = attributeOr(root, L"version", L"1.0");
    owner = root.attribute(L"owner");
    kernelVersion = root.attribute(L"kernelVersion");
    exposed = !root.isFalse(L"isExposed");

    const Ptr<IQorDocument> document = file_.sourceDocument();
    namespaceURI = get(document, &IQorDocument::get_namespace).optionalString().value_or(nullptr).str();
    const std::wstring path = get(document, &IQorDocument::get_path).str();
    // For C:\site\shop\file.xml the directory is C:\site\shop. A path without a backslash has no
    // directory to resolve others against and is refused.
    const std::size_t separator = path.rfind(L'\\');
    require(separator != std::wstring::npos, E_UNEXPECTED);
    directory = path.substr(0, separator);
}

void CompiledContent::readType(const xml::Element& element) { types.insert(element.attribute(L"value")); }

// The first accessory of a name stays.
void CompiledContent::readAccessory(const xml::Element& element) {
    // Loaded before the check for a duplicate, because the key is the base name that the accessory
    // itself reports.
    const Ptr<IAccessory> accessory = as<IAccessory>(
        loadPart<Accessory>(element, file_.sourceDocument(), namespaceURI, file_.owningModel()));
    accessories_.try_emplace(get(accessory, &IAccessory::get_baseName).str(), accessory);
}

void CompiledContent::addPage(NamedObjectSet& pages, const xml::Element& element) const {
    addByName<PageTemplate>(pages, element, ownerPath());
}

void CompiledContent::addCopySample(NamedObjectSet& samples, const xml::Element& element) const {
    addByName<copySample>(samples, element, ownerPath());
}

void CompiledContent::addCopyOperation(NamedObjectSet& operations, const xml::Element& element) const {
    addByName<SimpleCopyOperation>(operations, element, ownerPath());
}

void CompiledContent::addAccessoryGroup(ObjectList& groups, const xml::Element& element,
                                        const Bstr& forcedFormat) const {
    groups.insert(loadPart<AccessoryGroup>(element, file_.sourceDocument(), namespaceURI, forcedFormat));
}

Ptr<IAccessory> CompiledContent::findAccessory(std::wstring_view baseName) const {
    const auto found = accessories_.find(baseName);
    return found == accessories_.end() ? nullptr : found->second;
}

// In name order, leaving out those that an earlier action has had destroyed.
template <class Action>
void CompiledContent::forEachAccessory(Action action) {
    // The action may reach code that changes the map, so the loop runs over a copy, whose pointers
    // also keep the accessories alive.
    const auto snapshot = accessories_;
    for (const auto& [baseName, accessory] : snapshot) {
        if (accessories_.contains(baseName)) action(accessory);
    }
}

void CompiledContent::realizeAccessories() {
    // Only the call counts: asking for the active accessory makes it resolve, and the answer is
    // dropped.
    forEachAccessory([](const auto& accessory) { get(accessory, &IAccessory::get_active); });
}

void CompiledContent::releaseAccessoryElements() {
    forEachAccessory([](const auto& accessory) {
        call(as<IAccessoryConstruct>(accessory), &IAccessoryConstruct::releaseXMLDOM);
    });
}

void CompiledContent::destroyAccessories() {
    while (!accessories_.empty()) {
        // Taken out of the map before it is destroyed, so a nested call carries on with the others
        // and none is destroyed twice. A failure leaves just the rest in the map.
        const auto first = accessories_.extract(accessories_.begin());
        call(as<IAccessoryConstruct>(first.mapped()), &IAccessoryConstruct::destroy);
    }
}

}  // namespace vantrel
