// The format of "theme.xml", and what a compile makes of it.
#pragma once

#include "vantrel/model/compiled_content.h"

namespace vantrel {

// These outlive a recompile, so that whoever holds one sees the new content.
struct ThemeCollections {
    Ptr<ObjectList> accessoryGroups = make<ObjectList>();
    Ptr<ObjectList> flows = make<ObjectList>();
    Ptr<StringList> copyOperationReferences = make<StringList>();
};

// The outcome of one compile. Its own members start out empty with each new object, while those
// inherited from ThemeCollections are shared with the contents before and after it.
class ThemeContent final : public CompiledContent, public ThemeCollections {
public:
    static constexpr std::wstring_view fileName = L"theme.xml";
    static std::span<const Term<ThemeContent>> vocabulary();

    // Copying the collections copies the pointers and not the lists, which is what makes the
    // sharing work.
    ThemeContent(const CompiledFile& file, const ThemeCollections& collections)
        : CompiledContent(file), ThemeCollections(collections) {}

    void readRoot(const xml::Element& root) override;
    void realize() override { realizeAccessories(); }
    void releaseElements(const Ptr<IQorDocument>& temporary) override;
    void discard() override;

    std::wstring format;
    std::wstring css;
    // Without a value when the root has no such attribute, which differs from an attribute that is
    // empty.
    std::optional<std::wstring> sharedVersion;
    Ptr<StringList> steps = make<StringList>();
    // Maps an accessory's name to its value, from accessoryInit elements that stand alone as well
    // as those inside hidden groups.
    Ptr<PropertiesMap> accessoryInits = make<PropertiesMap>();
    Ptr<NamedObjectSet> pages = make<NamedObjectSet>();
    // The XML elements themselves by name, so the set is empty after releaseElements.
    Ptr<NamedObjectSet> profiles = make<NamedObjectSet>();
    Ptr<NamedObjectSet> copySamples = make<NamedObjectSet>();
    Ptr<NamedObjectSet> copyOperations = make<NamedObjectSet>();
    // XSL stylesheets as XML elements, released like the profiles. The text of the CSS ones is in
    // css.
    Ptr<ObjectList> stylesheets = make<ObjectList>();
    // Null when the file has none.
    Ptr<StringSet> hiddenGroups;
    Ptr<IDestConfig> destinationConfiguration;

private:
    void readAccessoryInit(const xml::Element& element);
    void readAccessoryGroup(const xml::Element& element);
    // Fills two members: the group's name goes to hiddenGroups, and the values inside it go to
    // accessoryInits.
    void readHiddenGroup(const xml::Element& element);
    void readStep(const xml::Element& element);
    void readProfile(const xml::Element& element);
    void readPage(const xml::Element& element);
    void readCopySample(const xml::Element& element);
    void readCopyOperation(const xml::Element& element);
    void readCopyOperationReference(const xml::Element& element);
    void readDestinationConfiguration(const xml::Element& element);
    void readCssStylesheet(const xml::Element& element);
    void readXslStylesheet(const xml::Element& element);
    void readFlow(const xml::Element& element);
};

}  // namespace vantrel
