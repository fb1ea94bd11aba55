#include "vantrel/schema/scripts_holder.h"

#include "vantrel/schema/method.h"
#include "vantrel/schema/part_loading.h"

namespace vantrel {

HRESULT ScriptsHolder::get_scriptMethods(IObjectList** out) {
    return answer(out, [&] {
        ensureReady();
        return methods_;
    });
}

HRESULT ScriptsHolder::get_scripts(IStringList** out) {
    return answer(out, [&] {
        ensureReady();
        return scripts_;
    });
}

void ScriptsHolder::handleChild(const xml::Element& child) {
    const xml::Name name = child.name();
    if (name.is(ns::component, L"scripts")) {
        handleChildren(child);
    } else if (name.is(ns::component, L"script")) {
        madeOnDemand(scripts_).insert(child.text());
    } else if (name.is(ns::component, L"method")) {
        madeOnDemand(methods_).insert(loadPart<Method>(child));
    }
}

void ScriptsHolder::releaseScripts() {
    scripts_ = nullptr;
    methods_ = nullptr;
}

}  // namespace vantrel
