#include "platform/htmlengine/markup_services.h"

#include "platform/htmlengine/core/parser.h"
#include "platform/htmlengine/core/tokenizer.h"
#include "platform/htmlengine/element.h"
#include "platform/htmlengine/markup_pointer.h"
#include "platform/htmlengine/tag_ids.h"
#include "platform/htmlengine/text_range.h"

namespace htmlengine {
namespace {

// Keeps parsed markup alive.
class Fragment final : public com::Object<Fragment, com::Defaults<IMarkupContainer>> {
public:
    explicit Fragment(html::Markup& markup) : markup_(markup.shared_from_this()) {}

private:
    std::shared_ptr<html::Markup> markup_;
};

html::Range parseMemory(HGLOBAL source) {
    const auto* const bytes = static_cast<const char*>(GlobalLock(source));
    com::require(bytes, E_INVALIDARG);
    const com::Finally unlock([&] { GlobalUnlock(source); });
    return html::parseClipboardFormat({bytes, GlobalSize(source)});
}

}  // namespace

HRESULT MarkupServices::CreateMarkupPointer(IMarkupPointer** out) {
    return com::answer(out, [&] { return com::make<MarkupPointer>(document().self()); });
}

HRESULT MarkupServices::CreateElement(ELEMENT_TAG_ID tag, OLECHAR* attributes, IHTMLElement** out) {
    return com::answer(out, [&] {
        const html::Text text = toText(attributes);
        return document().faceOf(
            std::make_shared<html::Element>(tagNameOf(tag), html::Tokenizer(text).attributes()));
    });
}

HRESULT MarkupServices::CloneElement(IHTMLElement* element, IHTMLElement** out) {
    return com::answer(out, [&] { return document().faceOf(nodeOf(element)->clone()); });
}

HRESULT MarkupServices::InsertElement(IHTMLElement* element, IMarkupPointer* start, IMarkupPointer* end) {
    return com::guard([&] {
        const html::Pointer& first = positionOf(start);
        first.markup().insertElement(nodeOf(element), first, end ? positionOf(end) : first);
    });
}

HRESULT MarkupServices::RemoveElement(IHTMLElement* element) {
    return com::guard([&] {
        html::Element& node = *nodeOf(element);
        com::require(node.markup(), E_INVALIDARG);
        node.markup()->removeElement(node);
    });
}

HRESULT MarkupServices::Remove(IMarkupPointer* start, IMarkupPointer* end) {
    return com::guard([&] { positionOf(start).markup().remove(positionOf(start), positionOf(end)); });
}

HRESULT MarkupServices::Copy(IMarkupPointer* start, IMarkupPointer* end, IMarkupPointer* target) {
    return com::guard([&] {
        const html::Pointer& place = positionOf(target);
        place.markup().copy(positionOf(start), positionOf(end), place);
    });
}

HRESULT MarkupServices::InsertText(OLECHAR* text, LONG length, IMarkupPointer* target) {
    return com::guard([&] {
        com::require(text, E_INVALIDARG);
        const html::Pointer& place = positionOf(target);
        place.markup().insertText(length < 0 ? toText(text) : html::Text(text, text + length), place);
    });
}

HRESULT MarkupServices::GetElementTagId(IHTMLElement* element, ELEMENT_TAG_ID* out) {
    return com::answer(out, [&] { return argument<Element>(element).tagId(); });
}

HRESULT MarkupServices::MovePointersToRange(IHTMLTxtRange* range, IMarkupPointer* start,
                                            IMarkupPointer* end) {
    return com::guard([&] { movePointers(argument<TextRange>(range).range(), start, end); });
}

HRESULT MarkupServices::MoveRangeToPointers(IMarkupPointer* start, IMarkupPointer* end,
                                            IHTMLTxtRange* range) {
    return com::guard([&] { argument<TextRange>(range).moveTo({positionOf(start), positionOf(end)}); });
}

HRESULT MarkupServices::BeginUndoUnit(OLECHAR* title) {
    return com::guard([&] { openUnits_.emplace_back(document().markup(), toText(title)); });
}

HRESULT MarkupServices::EndUndoUnit() {
    if (openUnits_.empty()) return E_UNEXPECTED;
    openUnits_.pop_back();
    return S_OK;
}

HRESULT MarkupServices::ParseGlobalEx(HGLOBAL source, DWORD flags, IMarkupContainer*, IMarkupContainer** out,
                                      IMarkupPointer* start, IMarkupPointer* end) {
    return com::answer(out, [&] {
        com::require(flags == 0, E_NOTIMPL);
        const html::Range fragment = parseMemory(source);
        movePointers(fragment, start, end);
        return com::make<Fragment>(fragment.markup());
    });
}

Document& MarkupServices::document() { return static_cast<Document&>(*this); }

}  // namespace htmlengine
