// How the lower folders reach the model and, through it, the host.
#pragma once

#include "vantrel/foundation/xml.h"

namespace vantrel {

// The most recently constructed model; an ordinary one is made when there is none. Defined with the model.
Ptr<IModel> getModel();

// A sentence for the host's console.
void consoleDump(const Ptr<IModel>& model, const Bstr& message);

// Resolves a prefixed name against the prefixes that the document knows.
xml::Name splitElementName(const Ptr<IQorDocument>& document, const Bstr& prefixedName,
                           const Bstr& defaultNamespace);

// The other way: the base name behind the prefix registered for its namespace, or alone when there is none.
std::wstring prefixedNameOf(const Ptr<IQorDocument>& document, const xml::Name& name);

// For an object that must keep an element when its source DOM goes: the host's copy of it, appended under
// the temporary document's root.
xml::Element copyToTemporaryDocument(const xml::Element& element, const Ptr<IQorDocument>& temporary);

// An event for the host: an object of the host's making, filled and read by property name.
class HostEvent {
public:
    HostEvent(const Ptr<IModel>& model, const Bstr& name);

    HostEvent& set(const Bstr& property, Variant value);
    void fire() const;
    Variant read(const wchar_t* property) const;

private:
    Ptr<IModelExternalDispatch> host_;
    Ptr<IDispatchEx> object_;
};

}  // namespace vantrel
