#include "platform/htmlengine/edit_services.h"

namespace htmlengine {

bool EditServices::offer(DISPID id, const com::Ptr<EventObject>& event,
                         const std::function<void()>& engineAction) {
    const auto designers = designers_;
    const auto takenBy = [&](Step step) {
        return std::ranges::any_of(
            designers, [&](const auto& each) { return (each.get()->*step)(id, event.get()) == S_OK; });
    };
    const bool isKey = id == DISPID_KEYDOWN || id == DISPID_KEYUP;
    const bool taken = (isKey && takenBy(&IHTMLEditDesigner::TranslateAccelerator)) ||
                       takenBy(&IHTMLEditDesigner::PreHandleEvent);
    if (!taken) {
        if (engineAction) engineAction();
        takenBy(&IHTMLEditDesigner::PostHandleEvent);
    }
    for (const auto& designer : designers) designer->PostEditorEventNotify(id, event.get());
    return taken;
}

HRESULT EditServices::AddDesigner(IHTMLEditDesigner* designer) {
    return com::guard([&] {
        com::require(designer, E_INVALIDARG);
        designers_.emplace_back(designer);
    });
}

HRESULT EditServices::RemoveDesigner(IHTMLEditDesigner* designer) {
    return com::guard([&] {
        const com::Ptr<IHTMLEditDesigner> leaving = designer;
        const auto found = std::ranges::find(designers_, leaving);
        com::require(found != designers_.end(), E_INVALIDARG);
        designers_.erase(found);
    });
}

}  // namespace htmlengine
