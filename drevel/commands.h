#pragma once

#include "drevel/page_events.h"

namespace drevel {

// What page script and the keyboard can do to the selection. Made for one call; it keeps no state.
class Commands {
public:
    // Nothing when there is no document, or no text selection in its body: then every command is disabled.
    static std::optional<Commands> onSelection(const com::Ptr<IHTMLDocument2>& document,
                                               const PageEvents& events);

    bool isEnabled(std::wstring_view command) const;
    VARIANT_BOOL state(std::wstring_view command) const;
    com::Variant value(std::wstring_view command) const;
    // Runs a command that is enabled, and returns the result of firing onStatusChange.
    HRESULT execute(std::wstring_view command, VARIANT_BOOL showUI, const com::Variant& value,
                    VARIANT_BOOL& done) const;

    // Only the keyboard has these two.
    void removeFormatting() const;
    void insertLineBreak() const;

private:
    Commands(const EditDocument& document, const PageEvents& events)
        : document_(document), markup_(document.markup()), events_(events) {}

    Range selectedWord() const { return document_.selectionPointers(EditDocument::Caret::widensToWord); }
    void applyStyle(const std::optional<com::Bstr>& className) const;
    void applyLink(const com::Variant& value) const;

    EditDocument document_;
    Markup markup_;
    const PageEvents& events_;
};

}  // namespace drevel
