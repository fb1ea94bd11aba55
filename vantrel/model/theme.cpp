#include "vantrel/model/theme.h"

namespace vantrel {

std::shared_ptr<CompiledContent> theme::newContent() {
    return std::make_shared<Content>(static_cast<const CompiledFile&>(*this), collections_);
}

HRESULT theme::get_document(IQorDocument** out) {
    return answer(out, [&] { return sourceDocument(); });
}

HRESULT theme::get_path(BSTR* out) {
    return answer(out, [&] { return content()->ownerPath(); });
}

HRESULT theme::getAccessory(BSTR baseName, IAccessory** out) {
    return answer(out, [&] { return content()->findAccessory(com::view(baseName)); });
}

HRESULT theme::fillAccessorySetFromSteps(IObjectSetConstruct* accessories) {
    return guard([&] {
        require(accessories && isCompiled(), E_INVALIDARG);
        // The first lookup would refresh a stale theme anyway, and by then its old steps would be in hand.
        updateFile(false);
        const std::shared_ptr<Content> current = content();
        const Ptr<IModel> model = owningModel();
        for (const Bstr& step : stringsOf(current->steps)) {
            const Ptr<IAccessoryGroup> group =
                get(model, &IModel::getAccessoryGroupByName, current->format, step);
            if (!group) continue;
            const Ptr<StringSet> expanded = make<StringSet>();
            expanded->insert(step);
            // One broken group does not hide the accessories of the others.
            ignoreFailure([&] {
                call(group, &IAccessoryGroupConstruct::fillAccessorySet, accessories, expanded, model);
            });
        }
    });
}

}  // namespace vantrel
