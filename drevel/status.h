#pragma once

#include "drevel/page_events.h"

namespace drevel {

// Fires onStatusChange when the selection changes, but never in the middle of a key stroke or a click.
class StatusReporter {
public:
    explicit StatusReporter(const PageEvents& events) : events_(events) {}

    void selectionChanged(const EditDocument& document);
    void beginInput() { inputActive_ = true; }
    void onKeyUp(const EditDocument& document);
    void endInput(const EditDocument& document);

private:
    const PageEvents& events_;
    com::Bstr lastSelectionType_;
    bool statusChangePending_ = false;
    bool inputActive_ = false;
};

}  // namespace drevel
