// The objects that an element definition is made of. Those it inherits are shared with its base and never
// changed; the collections are its own.
#pragma once

#include "vantrel/schema/attribute_list.h"

namespace vantrel {

struct DefinitionParts {
    struct Content {
        Ptr<IContentModel> model;
        // Set when the model was made here, until it is destroyed.
        Ptr<IContentModelConstruct> own;
    };

    DefinitionParts() = default;
    DefinitionParts(const DefinitionParts&) = delete;
    DefinitionParts& operator=(const DefinitionParts&) = delete;
    // A definition that is first read after its `destroy` still makes parts, which follow their bases.
    ~DefinitionParts();

    void reset();
    void inherit(const DefinitionParts& base);
    // Notes what an attribute says about the definition as a whole.
    void notice(const attribute& item);
    void addTocEntry(const Ptr<ITocEntry>& entry);
    void addRowPusher(std::wstring_view table, const Ptr<IDispatch>& pusher);

    void realizeAll();
    void releaseXMLDOM(IQorDocument* temporary);
    void destroyOwn();

    // These stay the same objects from one resolution to the next: callers may be holding them.
    AttributeList attributes;
    const Ptr<StringSet> types = make<StringSet>();
    const Ptr<ObjectList> subForms = make<ObjectList>();
    const Ptr<ObjectList> actions = make<ObjectList>();
    const Ptr<ObjectList> inits = make<ObjectList>();
    const Ptr<ObjectList> wizards = make<ObjectList>();
    const Ptr<NamedObjectSet> tocs = make<NamedObjectSet>();
    const Ptr<NamedObjectSet> destinationConfigurations = make<NamedObjectSet>();

    // These are null until they have something to hold.
    Ptr<BoolPropertiesMap> serverResourcesUsed;
    Ptr<ObjectList> adminPages;
    Ptr<NamedObjectSet> sqlQueries;
    Ptr<NamedObjectSet> dbRowPushers;
    Ptr<NamedObjectSet> dbTableSpecs;

    // Including those that a later one has replaced in the list.
    std::vector<Ptr<IAttributeConstruct>> ownAttributes;
    std::map<Bstr, Ptr<IRender>> generalRenders;
    std::map<Bstr, Ptr<NamedObjectSet>> specificRenders;
    Content content;
    Content structContent;
    xml::Element form;
    bool hasZone = false;
    bool hasTocEntry = false;

private:
    void destroyOwnAttributes();
    void destroyOwnContent();
};

}  // namespace vantrel
