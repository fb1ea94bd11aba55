#include "drevel/links.h"

#include "drevel/attributes.h"
#include "drevel/style_spans.h"

namespace drevel {
namespace {

// Arguments are kept as one attribute each, and one more that lists their names.
struct ArgFormat {
    std::wstring_view names;
    std::wstring_view prefix;
    LONG flags;
};

constexpr ArgFormat onElement{L"xx:args", L"x:", ignoringCase};
constexpr ArgFormat onEvent{L"linkArgs", L"", matchingCase};

// Empty pieces count too.
std::vector<std::wstring_view> splitAtSpaces(std::wstring_view text) {
    std::vector<std::wstring_view> pieces;
    for (std::size_t start = 0; start <= text.size(); start += pieces.back().size() + 1) {
        pieces.push_back(text.substr(start, text.find(L' ', start) - start));
    }
    return pieces;
}

// Nothing when there is no list of names.
template <class Holder>
std::optional<LinkArgMap> readLinkArgs(const com::Ptr<Holder>& holder, const ArgFormat& format) {
    const std::optional<com::Bstr> names = readAttribute(holder, format.names);
    if (!names) return std::nullopt;
    LinkArgMap args;
    for (const std::wstring_view name : splitAtSpaces(*names)) {
        if (const auto value = readAttribute(holder, com::concat(format.prefix, name))) args[name] = *value;
    }
    return args;
}

template <class Holder>
void writeLinkArgs(const com::Ptr<Holder>& holder, const ArgFormat& format, const LinkArgMap& args) {
    std::wstring names;
    std::wstring_view separator;
    for (const auto& [name, value] : args) {
        writeAttribute(holder, com::concat(format.prefix, name), value, format.flags);
        names += com::concat(std::exchange(separator, L" "), name);
    }
    writeAttribute(holder, format.names, names, format.flags);
}

Element createAnchor(const Markup& markup, const com::Bstr& href) {
    return markup.create(TAGID_A, L"href", href);
}

void insertLink(const Markup& markup, const Range& range, const Link& link) {
    const Element anchor = createAnchor(markup, link.href);
    markup.insert(anchor, range.start, range.end);
    writeLinkArgs(anchor, onElement, link.args);
}

LinkList linksAmong(const Markup& markup, std::vector<Element> elements) {
    std::erase_if(elements, [&](const Element& element) { return markup.tagOf(element) != TAGID_A; });
    return elements;
}

}  // namespace

LinkList collectLinks(const Markup& markup, Range& range) {
    const auto extendOver = [&](const Element& anchor) {
        const Pointer after = markup.pointerAt(anchor, ELEM_ADJ_AfterEnd);
        if (range.end < after) range.end.moveTo(after);
    };
    for (const Element& anchor : linksAmong(markup, markup.elementsAround(range.start))) {
        range.start.moveTo(anchor, ELEM_ADJ_BeforeBegin);
        extendOver(anchor);
    }
    for (const Element& anchor : linksAmong(markup, markup.elementsAround(range.end))) extendOver(anchor);
    return linksAmong(markup, markup.elementsStartingIn(range.start, range.end));
}

Link readLink(const Element& anchor) {
    return {readAttribute(anchor, L"href").value_or(L""),
            readLinkArgs(anchor, onElement).value_or(LinkArgMap())};
}

void createLink(const Markup& markup, Range& range, const Link& link) {
    if (link.href.empty()) return;
    splitStyleSpansAt(markup, range.start);
    splitStyleSpansAt(markup, range.end);
    insertLink(markup, range, link);
}

void rewriteLinks(const Markup& markup, const LinkList& anchors, const Link& link) {
    for (const Element& anchor : anchors) {
        const Range range = markup.rangeAround(anchor);
        markup.remove(anchor);
        if (!link.href.empty()) insertLink(markup, range, link);
    }
}

Link askForLink(const EditDocument& document, const PageEvents& events, const Link& link) {
    constexpr std::wstring_view address = L"linkValue";
    const PageEvents::EventObject question = events.createEventObject();
    writeAttribute(question, address, link.href, matchingCase);
    writeLinkArgs(question, onEvent, link.args);
    events.ask(PageEvent::needNewLinkValue, question, document);
    return {readAttribute(question, address).value_or(link.href),
            readLinkArgs(question, onEvent).value_or(link.args)};
}

Element askForPastedLink(const EditDocument& document, const PageEvents& events, const Element& source) {
    constexpr std::wstring_view address = L"href";
    const PageEvents::EventObject question = events.createEventObject();
    writeAttribute(question, address, com::get(source, &IHTMLAnchorElement::get_href), matchingCase);
    events.ask(PageEvent::pasteLink, question, document);
    const std::optional<com::Bstr> href = readAttribute(question, address);
    if (!href) return nullptr;

    const LinkArgMap args = readLinkArgs(source, onElement).value_or(LinkArgMap());
    Element anchor = createAnchor(document.markup(), *href);
    if (!args.empty()) writeLinkArgs(anchor, onElement, args);
    return anchor;
}

}  // namespace drevel
