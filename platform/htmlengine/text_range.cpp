#include "platform/htmlengine/text_range.h"

#include "platform/htmlengine/core/writer.h"

namespace htmlengine {
namespace {

class ControlRange final : public com::Object<ControlRange, com::Defaults<IHTMLControlRange>> {};

const html::Pointer& endPoint(const html::Range& range, html::TextView name) {
    com::require(name == u"start" || name == u"end", E_INVALIDARG);
    return name == u"start" ? range.start() : range.end();
}

}  // namespace

void TextRange::moveTo(const html::Range& range) {
    com::require(&range.markup() == &range_.markup(), E_INVALIDARG);
    range_ = range;
}

HRESULT TextRange::get_htmlText(BSTR* out) {
    return com::answer(out, [&] { return toWide(html::write(range_)); });
}

HRESULT TextRange::parentElement(IHTMLElement** out) {
    return com::answer(out, [&] { return document_->faceOf(range_.parentElement()); });
}

HRESULT TextRange::expand(BSTR unit, VARIANT_BOOL* expanded) {
    return com::answer(expanded, [&] {
        com::require(html::equalIgnoringCase(toText(unit), u"word"), E_NOTIMPL);
        const html::Range before = std::exchange(range_, range_.expandedToWords());
        return range_ != before;
    });
}

HRESULT TextRange::compareEndPoints(BSTR how, IHTMLTxtRange* other, LONG* out) {
    return com::answer(out, [&] {
        const html::Text ends = html::lowerCase(toText(how));
        const std::size_t to = ends.find(u"to");
        com::require(to != html::Text::npos, E_INVALIDARG);
        const html::Pointer& mine = endPoint(range_, ends.substr(0, to));
        const html::Pointer& theirs = endPoint(argument<TextRange>(other).range_, ends.substr(to + 2));
        return mine < theirs ? -1 : mine == theirs ? 0 : 1;
    });
}

HRESULT TextRange::select() {
    return com::guard([&] { document_->select({range_}); });
}

HRESULT SelectionObject::createRange(IDispatch** out) {
    return com::answer(out, [&]() -> com::Ptr<IDispatch> {
        const Selection& selection = document_->selection();
        if (selection.isControl) return com::make<ControlRange>();
        return com::make<TextRange>(document_, selection.range);
    });
}

HRESULT SelectionObject::empty() {
    return com::guard([&] { document_->select({html::Range(document_->selection().range.start())}); });
}

HRESULT SelectionObject::get_type(BSTR* out) {
    return com::answer(out, [&] {
        const Selection& selection = document_->selection();
        return selection.isControl ? L"Control" : selection.range.isEmpty() ? L"None" : L"Text";
    });
}

}  // namespace htmlengine
