// The vocabulary of an elementDefinition's children. A child follows what was inherited, or replaces what is
// filed under its key.
#pragma once

#include "vantrel/schema/definition_parts.h"

namespace vantrel {

class DefinitionChildren {
public:
    using Otherwise = std::function<void(const xml::Element&)>;

    DefinitionChildren(DefinitionParts& parts, Ptr<IComponent> component, Ptr<IModel> model,
                       Otherwise otherwise)
        : parts_(parts),
          attributes_(parts.attributes),
          component_(std::move(component)),
          model_(std::move(model)),
          otherwise_(std::move(otherwise)) {}

    void readAll(const xml::Element& parent);

private:
    void handleChild(const xml::Element& child);

    void readAttribute(const xml::Element& child);
    void readType(const xml::Element& child);
    void readRender(const xml::Element& child);
    void readContent(const xml::Element& child);
    void readStructContent(const xml::Element& child);
    void readSubForm(const xml::Element& child);
    void readToc(const xml::Element& child);
    void readAction(const xml::Element& child);
    void readInit(const xml::Element& child);
    void readWizard(const xml::Element& child);
    void readForm(const xml::Element& child);
    void readResourceUse(const xml::Element& child);
    void readAdminPage(const xml::Element& child);
    void readSqlQuery(const xml::Element& child);
    void readDestinationConfiguration(const xml::Element& child);
    void readTablePusher(const xml::Element& child);
    void readTableSpec(const xml::Element& child);

    DefinitionParts::Content loadContent(const xml::Element& child) const;
    Bstr ownNamespace() const { return get(component_, &IComponent::get_namespace); }

    DefinitionParts& parts_;
    AttributePlacer attributes_;
    Ptr<IComponent> component_;
    Ptr<IModel> model_;
    Otherwise otherwise_;
};

}  // namespace vantrel
