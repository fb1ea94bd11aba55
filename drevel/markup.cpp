#include "drevel/markup.h"

namespace drevel {
namespace {

std::wstring attributeText(std::wstring_view name, std::wstring_view value) {
    std::wstring text = com::concat(name, L"=\"");
    // The engine reads the text only up to a NUL, and must not miss the closing quote.
    for (const wchar_t character : value.substr(0, value.find(L'\0'))) {
        if (character == L'&') {
            text += L"&amp;";
        } else if (character == L'"') {
            text += L"&quot;";
        } else {
            text += character;
        }
    }
    return text + L'"';
}

}  // namespace

POINTER_GRAVITY Pointer::gravity() const { return com::get(pointer_, &IMarkupPointer::Gravity); }

void Pointer::setGravity(POINTER_GRAVITY gravity) {
    com::call(pointer_, &IMarkupPointer::SetGravity, gravity);
}

void Pointer::moveTo(const Pointer& other) { com::call(pointer_, &IMarkupPointer::MoveToPointer, other); }

void Pointer::moveTo(const Element& element, ELEMENT_ADJACENCY adjacency) {
    com::call(pointer_, &IMarkupPointer::MoveAdjacentToElement, element, adjacency);
}

Token Pointer::stepRight() {
    Token token;
    com::call(pointer_, &IMarkupPointer::Right, TRUE, &token.context, token.element.put(), nullptr, nullptr);
    return token;
}

bool Pointer::operator<(const Pointer& other) const {
    return com::get(pointer_, &IMarkupPointer::IsLeftOf, other);
}

bool Pointer::operator==(const Pointer& other) const {
    return com::get(pointer_, &IMarkupPointer::IsEqualTo, other);
}

Markup::Markup(const com::Ptr<IHTMLDocument2>& document) : services_(com::as<IMarkupServices>(document)) {}

Pointer Markup::pointerAt(const Pointer& position) const {
    Pointer pointer = newPointer();
    pointer.moveTo(position);
    return pointer;
}

Pointer Markup::pointerAt(const Element& element, ELEMENT_ADJACENCY adjacency) const {
    Pointer pointer = newPointer();
    pointer.moveTo(element, adjacency);
    return pointer;
}

Range Markup::rangeAround(const Element& element) const {
    return {pointerAt(element, ELEM_ADJ_BeforeBegin), pointerAt(element, ELEM_ADJ_AfterEnd)};
}

Range Markup::rangeOf(const com::Ptr<IHTMLTxtRange>& text) const {
    Range range{newPointer(), newPointer()};
    com::call(services_, &IMarkupServices::MovePointersToRange, text, range.start, range.end);
    return range;
}

void Markup::moveTextRange(const com::Ptr<IHTMLTxtRange>& text, const Pointer& start,
                           const Pointer& end) const {
    com::call(services_, &IMarkupServices::MoveRangeToPointers, start, end, text);
}

ELEMENT_TAG_ID Markup::tagOf(const Element& element) const {
    return com::get(services_, &IMarkupServices::GetElementTagId, element);
}

std::vector<Element> Markup::elementsAround(const Pointer& position) const {
    std::vector<Element> elements;
    for (Element element = com::get(position, &IMarkupPointer::CurrentScope); element;
         element = com::get(element, &IHTMLElement::get_parentElement)) {
        // Elements may overlap, so a parent can end before its child does.
        if (!(pointerAt(element, ELEM_ADJ_BeforeEnd) < position)) elements.push_back(element);
    }
    return elements;
}

std::vector<Element> Markup::elementsStartingIn(const Pointer& start, const Pointer& end) const {
    std::vector<Element> elements;
    Pointer scan = pointerAt(start);
    for (Token token = scan.stepRight(); scan < end; token = scan.stepRight()) {
        if (token.context == CONTEXT_TYPE_EnterScope) elements.push_back(token.element);
    }
    return elements;
}

Element Markup::create(ELEMENT_TAG_ID tag) const {
    return com::get(services_, &IMarkupServices::CreateElement, tag, nullptr);
}

Element Markup::create(ELEMENT_TAG_ID tag, std::wstring_view attribute, std::wstring_view value) const {
    return com::get(services_, &IMarkupServices::CreateElement, tag, attributeText(attribute, value));
}

Element Markup::clone(const Element& element) const {
    return com::get(services_, &IMarkupServices::CloneElement, element);
}

Fragment Markup::parse(HGLOBAL clipboardHtml) const {
    Fragment fragment{.range = {newPointer(), newPointer()}};
    com::call(services_, &IMarkupServices2::ParseGlobalEx, clipboardHtml, 0,
              com::as<IMarkupContainer>(services_), fragment.container.put(), fragment.range.start,
              fragment.range.end);
    return fragment;
}

void Markup::insert(const Element& element, const Pointer& start, const Pointer& end) const {
    com::call(services_, &IMarkupServices::InsertElement, element, start, end);
}

void Markup::insertText(std::wstring text, const Pointer& target) const {
    com::call(services_, &IMarkupServices::InsertText, text.data(), static_cast<LONG>(text.size()), target);
}

void Markup::copy(const Pointer& start, const Pointer& end, const Pointer& target) const {
    com::call(services_, &IMarkupServices::Copy, start, end, target);
}

void Markup::remove(const Element& element) const {
    com::call(services_, &IMarkupServices::RemoveElement, element);
}

void Markup::remove(const Range& range) const {
    com::call(services_, &IMarkupServices::Remove, range.start, range.end);
}

Pointer Markup::newPointer() const {
    return Pointer(com::get(services_, &IMarkupServices::CreateMarkupPointer));
}

UndoUnit::UndoUnit(const Markup& markup, std::wstring title) : services_(markup.services_) {
    com::call(services_, &IMarkupServices::BeginUndoUnit, title.data());
}

}  // namespace drevel
