/*
 * Keeps texts by key and language, and prepares them for display and for scripts. Reading adds
 * entries to a map that lookups and dumps then consult, so texts read later are unknown to earlier
 * calls. Filling in placeholders is a separate step on a finished text and uses no entry.
 */
#include "vantrel/model/thesaurus.h"

#include <algorithm>

namespace vantrel {
namespace {

bool isLanguage(std::wstring_view attributeName) {
    static constexpr std::wstring_view reserved[] = {L"key", L"context", L"jsExport", L"serverExport"};
    // Whatever is not reserved counts as a language code, so a new attribute of another kind must
    // join the list or it would be stored as a text. A colon marks a prefixed name, such as
    // "xmlns:x", which is no language.
    return attributeName.find(L':') == attributeName.npos && std::ranges::count(reserved, attributeName) == 0;
}

ThesaurusEntry readEntry(const xml::Element& element) {
    ThesaurusEntry entry{.forClient = element.isTrue(L"jsExport"),
                         .forServer = element.isTrue(L"serverExport")};
    for (const xml::Node& attribute : element.attributes()) {
        std::wstring name = attribute.nodeName();
        if (isLanguage(name)) entry.texts.emplace(std::move(name), attribute.value());
    }
    return entry;
}

// Whatever would end a script's string literal, or its line.
std::wstring escapeForScript(std::wstring_view text) {
    std::wstring escaped;
    for (const wchar_t unit : text) {
        // clang-format off
        switch (unit) {
            case L'\\': escaped += L"\\\\"; break;
            case L'"': escaped += L"\\\""; break;
            case L'\n': escaped += L"\\n"; break;
            case L'\r': escaped += L"\\r"; break;
            case L'\t': escaped += L"\\t"; break;
            case 0x2028: escaped += L"\\u2028"; break;
            case 0x2029: escaped += L"\\u2029"; break;
            default: escaped += unit;
        }
        // clang-format on
    }
    return escaped;
}

// Takes the digits off the front of the text. Their number is 0 when there are none or it is too large.
long takeNumber(std::wstring_view& text) {
    // One past the largest long stands for overflow. Once reached, std::min holds the number
    // there, so further digits cannot overflow the long long: "2147483647" is returned as it is,
    // "2147483648" and anything longer give 0.
    constexpr long long tooLarge = MAXLONG + 1LL;
    long long number = 0;
    for (; !text.empty() && text[0] >= L'0' && text[0] <= L'9'; text.remove_prefix(1)) {
        number = std::min(number * 10 + (text[0] - L'0'), tooLarge);
    }
    return number == tooLarge ? 0 : static_cast<long>(number);
}

// Empty for an argument that is missing or has no text.
Bstr argumentText(const Variant& arguments, long number) {
    Bstr text;
    ignoreFailure([&] {
        // Placeholders count from 1 and script arrays from 0, so "%2" reads the property named
        // "1".
        if (arguments.vt == VT_DISPATCH && number >= 1) {
            text = com::getProperty(arguments.pdispVal, std::to_wstring(number - 1).c_str()).toString();
        } else if (number == 1) {
            text = arguments.toString();
        }
    });
    return text;
}

}  // namespace

std::wstring_view ThesaurusEntry::textIn(std::wstring_view language) const {
    // For "en-GB" this tries "en-GB", "en" and "fr". A language that is present with an empty text
    // ends the search too. The view points into the entry and lasts only as long as that text.
    for (const std::wstring_view code : {language, language.substr(0, 2), std::wstring_view(L"fr")}) {
        if (const auto found = texts.find(code); found != texts.end()) return found->second;
    }
    return L"";
}

void Thesaurus::read(const xml::Element& thesaurus) {
    for (const xml::Element& element : thesaurus.children()) {
        if (!element.is(ns::system, L"entry")) continue;
        // The whole entry is replaced, so languages that only the earlier one had are lost. An
        // entry without a key is skipped.
        if (const auto key = element.optionalAttribute(L"key")) entries_[*key] = readEntry(element);
    }
}

std::wstring Thesaurus::textOf(std::wstring_view language, std::wstring_view id) const {
    if (!id.starts_with(L'@')) return std::wstring(id);
    const std::wstring_view key = id.substr(1);
    const auto found = entries_.find(key);
    // An unknown "@ok" gives "ok", without the sign. A known key that lacks the language gives
    // what textIn falls back on, never the key.
    return std::wstring(found == entries_.end() ? key : found->second.textIn(language));
}

std::wstring Thesaurus::dump(std::wstring_view language, std::wstring_view arrayName,
                             bool ThesaurusEntry::*flag) const {
    std::wstring script;
    for (const auto& [key, entry] : entries_) {
        if (!(entry.*flag)) continue;
        script += concat(arrayName, L"[\"", escapeForScript(key), L"\"] = \"",
                         escapeForScript(entry.textIn(language)), L"\";\n");
    }
    return script;
}

std::wstring substituteArguments(std::wstring_view text, const Variant& arguments) {
    if (arguments.isEmpty() || arguments.isNull()) return std::wstring(text);
    std::wstring result;
    // Each round copies what precedes the sign, drops the sign and handles what follows. "%%1"
    // thus gives "%" and then the first argument, while a sign without a number is dropped.
    for (std::size_t percent = text.find(L'%'); percent != text.npos; percent = text.find(L'%')) {
        result += text.substr(0, percent);
        text.remove_prefix(percent + 1);
        // The second sign of "%%" is left to start a placeholder of its own.
        if (text.starts_with(L'%')) {
            result += L'%';
        } else {
            result += argumentText(arguments, takeNumber(text));
        }
    }
    return result += text;
}

}  // namespace vantrel
