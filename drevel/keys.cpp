#include "drevel/keys.h"

#include <algorithm>

namespace drevel {
namespace {

void run(const Commands& commands, std::wstring_view command) {
    VARIANT_BOOL done = VARIANT_FALSE;
    if (commands.isEnabled(command)) commands.execute(command, VARIANT_FALSE, {}, done);
}

// The engine would open dialogs of its own for these keys.
void swallow(const Commands&) {}

constexpr VARIANT_BOOL ctrl = VARIANT_TRUE;
constexpr VARIANT_BOOL noCtrl = VARIANT_FALSE;

constexpr Shortcut shortcuts[] = {
    {VK_SPACE, ctrl, [](const Commands& commands) { commands.removeFormatting(); }},
    {'B', ctrl, [](const Commands& commands) { run(commands, L"Bold"); }},
    {'I', ctrl, [](const Commands& commands) { run(commands, L"Italic"); }},
    {'U', ctrl, [](const Commands& commands) { run(commands, L"Underline"); }},
    {'L', ctrl, [](const Commands& commands) { run(commands, L"Link"); }},
    {'F', ctrl, swallow},
    {'K', ctrl, swallow},
    {VK_RETURN, noCtrl, [](const Commands& commands) { commands.insertLineBreak(); }},
};

}  // namespace

const Shortcut* findShortcut(const EditDocument& document, DISPID eventId, IHTMLEventObj* event) {
    if (eventId != DISPID_HTMLELEMENTEVENTS2_ONKEYDOWN ||
        com::get(event, &IHTMLEventObj::get_altKey) != VARIANT_FALSE) {
        return nullptr;
    }
    const LONG keyCode = com::get(event, &IHTMLEventObj::get_keyCode);
    const VARIANT_BOOL ctrlKey = com::get(event, &IHTMLEventObj::get_ctrlKey);
    const auto* const found = std::ranges::find_if(
        shortcuts, [&](const Shortcut& each) { return each.keyCode == keyCode && each.ctrlKey == ctrlKey; });
    if (found == std::end(shortcuts)) return nullptr;
    return document.bodyContains(com::get(event, &IHTMLEventObj::get_srcElement)) ? found : nullptr;
}

}  // namespace drevel
