#include "drevel/status.h"

namespace drevel {

void StatusReporter::selectionChanged(const EditDocument& document) {
    lastSelectionType_ = nullptr;  // stays so when the reading fails
    lastSelectionType_ = document.selectionType();
    statusChangePending_ = inputActive_;
    if (!inputActive_) events_.fire(PageEvent::statusChange);
}

void StatusReporter::onKeyUp(const EditDocument& document) {
    // Typing over a selection ends it without an onselectionchange.
    if (!statusChangePending_) {
        com::ignoreFailure([&] { statusChangePending_ = document.selectionType() != lastSelectionType_; });
    }
    endInput(document);
}

void StatusReporter::endInput(const EditDocument& document) {
    inputActive_ = false;
    if (statusChangePending_) selectionChanged(document);
}

}  // namespace drevel
