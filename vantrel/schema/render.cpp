#include "vantrel/schema/render.h"

#include "vantrel/schema/part_loading.h"

namespace vantrel {

HRESULT Render::get_element(IXMLDOMElement** out) {
    return answer(out, [&] { return withElement().element; });
}

HRESULT Render::loadXML(IXMLDOMElement* source) {
    return loadOnce(state_, source, [&](const xml::Element& element) {
        State state{.format = element.attribute(L"format"),
                    .name = element.attribute(L"name"),
                    .file = element.attribute(L"file"),
                    .destination = element.attribute(L"destination"),
                    .extension = element.attribute(L"extension"),
                    .postProcessor = element.optionalAttribute(L"postProcessor"),
                    .dependsOn = element.optionalAttribute(L"dependsOn"),
                    .key = element.optionalAttribute(L"key"),
                    .flows = make<NamedObjectSet>(),
                    .pages = make<StringList>(),
                    .element = element};
        if (state.file.empty()) state.file = L"page";
        for (const xml::Element& child : element.children()) {
            if (child.is(ns::xslt, L"flow")) state.addFlow(child);
            if (child.is(ns::component, L"preferredPage")) state.pages->insert(child.attribute(L"name"));
        }
        state_.load(std::move(state));
    });
}

HRESULT Render::releaseXMLDOM() {
    return guard([&] {
        State& state = withElement();
        // The flows are elements of the DOM that goes.
        state.flows->eraseAll();
        state.element = nullptr;
    });
}

Render::State& Render::withElement() {
    require(state_->element, E_UNEXPECTED);
    return *state_;
}

void Render::State::addFlow(const xml::Element& flow) {
    const std::wstring flowName = flow.attribute(L"name");
    if (!flowName.empty()) flows->set(flowName, flow);
}

}  // namespace vantrel
