#include "platform/htmlengine/document_commands.h"

#include "platform/htmlengine/core/formatting.h"

namespace htmlengine {
namespace {

bool isUndo(html::TextView command) { return html::equalIgnoringCase(command, u"Undo"); }

// Null for the two commands that are no format.
const html::Format* formatOf(html::TextView command) {
    const html::Format* const format = html::Format::find(command);
    com::require(format || isUndo(command) || html::equalIgnoringCase(command, u"RemoveFormat"), E_NOTIMPL);
    return format;
}

}  // namespace

bool isCommandEnabled(html::TextView command, const html::Range& selection) {
    return formatOf(command) || !isUndo(command) || selection.markup().undoTitle().has_value();
}

bool commandState(html::TextView command, const html::Range& selection) {
    const html::Format* const format = formatOf(command);
    return format && format->covers(selection);
}

bool executeCommand(html::TextView command, const html::Range& selection) {
    const html::Format* const format = formatOf(command);
    if (isUndo(command)) return selection.markup().undo();
    // A caret stands for its word.
    const html::Range range = selection.isEmpty() ? selection.expandedToWords() : selection;
    if (range.isEmpty()) return false;
    format ? format->toggle(range) : html::removeFormatting(range);
    return true;
}

}  // namespace htmlengine
