// The script and method elements of a component or theme.
#pragma once

#include "vantrel/foundation/collections.h"
#include "vantrel/schema/xml_child_handler.h"

namespace vantrel {

// A part for a class's list of interfaces.
class ScriptsHolder : public com::Dual<IScriptsHolder>, protected XmlChildHandler {
public:
    STDMETHODIMP get_scriptMethods(IObjectList** out) override;
    STDMETHODIMP get_scripts(IStringList** out) override;

protected:
    // Takes scripts, script and method, and ignores any other child. An owner that overrides this also gets
    // the children of a scripts element.
    void handleChild(const xml::Element& child) override;

    void releaseScripts();

private:
    Ptr<StringList> scripts_;
    Ptr<ObjectList> methods_;
};

}  // namespace vantrel
