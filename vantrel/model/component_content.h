// The format of "model.cmp", and what a compile makes of it.
#pragma once

#include "vantrel/model/compiled_content.h"

namespace vantrel {

// These outlive a recompile, so that whoever holds one sees the new content.
struct ComponentCollections {
    Ptr<ObjectList> renders = make<ObjectList>();
    Ptr<ObjectList> customs = make<ObjectList>();
    Ptr<ObjectList> accessoryGroups = make<ObjectList>();
    Ptr<ObjectList> wizards = make<ObjectList>();
    Ptr<ObjectList> profiles = make<ObjectList>();
    Ptr<PropertiesMap> siteMapFolders = make<PropertiesMap>();
    Ptr<NamedObjectSet> elementDefinitions = make<NamedObjectSet>();
    Ptr<NamedObjectSet> simpleTypes = make<NamedObjectSet>();
    Ptr<NamedObjectSet> complexTypes = make<NamedObjectSet>();
    Ptr<NamedObjectSet> pages = make<NamedObjectSet>();
};

class ComponentContent final : public CompiledContent, public ComponentCollections {
public:
    template <class Value>
    using ByFormat = std::map<std::wstring, Value, std::less<>>;

    static constexpr std::wstring_view fileName = L"model.cmp";
    static std::span<const Term<ComponentContent>> vocabulary();

    ComponentContent(const CompiledFile& file, IComponent* face, const ComponentCollections& collections)
        : CompiledContent(file), ComponentCollections(collections), component_(face) {}

    void readRoot(const xml::Element& root) override;
    void realize() override;
    void releaseElements(const Ptr<IQorDocument>& temporary) override;
    void discard() override;

    std::wstring prefix;
    ByFormat<std::wstring> css;
    ByFormat<Ptr<ObjectList>> xslStylesheets;
    ByFormat<Ptr<NamedObjectSet>> copySamples;
    ByFormat<Ptr<NamedObjectSet>> copyOperations;
    // Null when the file has none.
    Ptr<ObjectList> flows;
    Ptr<ObjectList> evolutions;
    Ptr<ObjectList> serverResources;
    Ptr<ObjectSet> destinationRequirements;

private:
    void readSimpleType(const xml::Element& element);
    void readComplexType(const xml::Element& element);
    void readElementDefinition(const xml::Element& element);
    void readRender(const xml::Element& element);
    void readCustom(const xml::Element& element);
    void readWizard(const xml::Element& element);
    void readFolder(const xml::Element& element);
    void readEvolution(const xml::Element& element);
    void readServerResource(const xml::Element& element);
    void readDestinationRequirement(const xml::Element& element);
    void readAccessoryGroup(const xml::Element& element);
    void readProfile(const xml::Element& element);
    void readPage(const xml::Element& element);
    void readCopySample(const xml::Element& element);
    void readCopyOperation(const xml::Element& element);
    void readCssStylesheet(const xml::Element& element);
    void readXslStylesheet(const xml::Element& element);
    void readFlow(const xml::Element& element);

    IComponent* const component_;
};

// Visits the objects of a set in order. Each is looked up only when its turn comes, since resolving one may
// recompile the component and so replace the others. Members that scripts have made by reading are left out.
template <class Interface, class Action>
void forEachMember(const Ptr<NamedObjectSet>& set, Action action) {
    for (const Member<Variant>& member : membersOf(set)) {
        if (const Ptr<Interface> object = set->find<Interface>(member.name)) action(object);
    }
}

}  // namespace vantrel
