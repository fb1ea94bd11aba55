/*
 * Wraps DOM calls in handles that throw on failure. Attribute reads go through the two
 * attributeValue overloads: one asks the DOM for a plain name, the other finds a system attribute
 * through attributeNode, and the typed readers convert the Variant that comes back. Text and
 * numbers are converted by toNumber and toText, which share one fixed locale so that what one
 * writes the other can read. Walks over elements rest on firstElementFrom, which skips texts,
 * comments and other nodes.
 */
#include "vantrel/foundation/xml.h"

#include <algorithm>
#include <charconv>

#include "vantrel/foundation/conversions.h"

namespace vantrel::xml {
namespace {

// Numbers in files are read and written in this one form.
constexpr LCID fileLocale = LOCALE_INVARIANT;

// The platform's text keeps 15 digits, which not every double survives.
Variant shortestText(double number) {
    // The shortest form of a double takes at most 24 characters, as in -2.2250738585072014e-308,
    // so the buffer cannot run out and the error code is not looked at.
    char digits[32];
    const auto end = std::to_chars(std::begin(digits), std::end(digits), number).ptr;
    // to_chars writes no terminator, so the string must be cut at the returned end. The characters
    // are plain ASCII and widen one by one.
    return std::wstring(std::begin(digits), end);
}

std::optional<std::wstring> stringOf(const Variant& value) {
    // An absent attribute arrives as VT_NULL and gives nothing, while an empty string passes as a
    // value.
    if (value.vt != VT_BSTR) return std::nullopt;
    return std::wstring(com::view(value.bstrVal));
}

std::optional<double> doubleOf(const Variant& value) {
    const std::optional<Variant> number = toNumber(value, VT_R8);
    return number ? std::optional(number->dblVal) : std::nullopt;
}

Element firstElementFrom(Node node) {
    // The search starts with the node itself, so a caller passes the first candidate and not the
    // node before it.
    for (; node; node = node.nextSibling()) {
        if (Element element = node.toElement()) return element;
    }
    return nullptr;
}

}  // namespace

DOMNodeType Node::type() const { return com::get(node_, &IXMLDOMNode::get_nodeType); }
Element Node::toElement() const { return tryAs<IXMLDOMElement>(node_); }

std::wstring Node::nodeName() const { return com::get(node_, &IXMLDOMNode::get_nodeName).str(); }
std::wstring Node::prefix() const { return com::get(node_, &IXMLDOMNode::get_prefix).str(); }
std::wstring Node::baseName() const { return com::get(node_, &IXMLDOMNode::get_baseName).str(); }
std::wstring Node::namespaceURI() const { return com::get(node_, &IXMLDOMNode::get_namespaceURI).str(); }
std::wstring Node::text() const { return com::get(node_, &IXMLDOMNode::get_text).str(); }

bool Node::is(std::wstring_view uri, std::wstring_view name) const {
    // The namespace is asked for only when the base name matches, which saves a DOM call on most
    // mismatches. The prefix plays no part.
    return com::get(node_, &IXMLDOMNode::get_baseName) == name &&
           com::get(node_, &IXMLDOMNode::get_namespaceURI) == uri;
}

std::wstring Node::value() const {
    // A node type without a value, such as an element, reports VT_NULL here and falls back to a
    // null string.
    return com::get(node_, &IXMLDOMNode::get_nodeValue).optionalString().value_or(nullptr).str();
}

Node Node::parent() const { return com::get(node_, &IXMLDOMNode::get_parentNode); }
Node Node::firstChild() const { return com::get(node_, &IXMLDOMNode::get_firstChild); }
Node Node::lastChild() const { return com::get(node_, &IXMLDOMNode::get_lastChild); }
Node Node::previousSibling() const { return com::get(node_, &IXMLDOMNode::get_previousSibling); }
Node Node::nextSibling() const { return com::get(node_, &IXMLDOMNode::get_nextSibling); }

// The parent of the root element is the document node, which is no element. The null that results
// is what ends an upward walk.
Element Node::parentElement() const { return parent().toElement(); }
Element Node::firstElement() const { return firstElementFrom(firstChild()); }
Element Node::nextElement() const { return firstElementFrom(nextSibling()); }
Children Node::children() const { return Children(firstElement()); }

std::vector<Element> Node::select(const Bstr& xpath) const {
    const Ptr<IXMLDOMNodeList> selection = com::get(node_, &IXMLDOMNode::selectNodes, xpath);
    require(selection, E_POINTER);
    std::vector<Element> elements;
    // A load walks every element this way, in plain calls: the list is ours and holds its nodes.
    Ptr<IXMLDOMNode> node;
    // At its end the list answers S_FALSE with a null node. That is a success code, so check lets
    // it through and the loop has to compare with S_OK.
    while (com::check(selection->nextNode(node.put())) == S_OK && node) {
        // An XPath can also match attributes or texts; those are dropped.
        if (Element element = tryAs<IXMLDOMElement>(node)) elements.push_back(std::move(element));
    }
    return elements;
}

void Node::append(const Node& child) const { com::get(node_, &IXMLDOMNode::appendChild, child); }

void Node::insertBefore(const Node& child, const Node& before) const {
    // The reference child travels as a VARIANT, so having none must be said with an explicit null.
    com::get(node_, &IXMLDOMNode::insertBefore, child, before ? Variant(before) : Variant::null());
}

void Node::detach() const {
    // Only a parent can remove a node. An attribute has no parent in the DOM, so it stays on its
    // element.
    if (const Node owner = parent()) com::get(owner, &IXMLDOMNode::removeChild, node_);
}

void Node::removeChildren() const {
    while (const Node child = firstChild()) com::get(node_, &IXMLDOMNode::removeChild, child);
}

Variant Element::attributeValue(const Bstr& name) const {
    // The DOM answers VT_NULL for a missing attribute, and the readers tell missing from empty by
    // that type.
    return com::get(get(), &IXMLDOMElement::getAttribute, name);
}

// setAttribute gives the system's spelling no namespace. Such an attribute counts until a save and a load put
// it in the namespace; one of another namespace never does.
Node Element::attributeNode(const SystemAttribute& name, Spelling spelling) const {
    static const Bstr systemNamespace = ns::system;
    // The usual spelling, once its namespace is checked, spares a search of the whole map. Every read takes
    // this way, in plain calls: the caller holds the element, and a DOM calls no one back.
    require(get(), E_POINTER);
    // Without such an attribute the call still succeeds and leaves this null, so the pointer is
    // tested and not the result.
    Ptr<IXMLDOMAttribute> spelled;
    com::check(get()->getAttributeNode(name.qualifiedName.get(), spelled.put()));
    Bstr uri;
    if (spelled) com::check(spelled->get_namespaceURI(uri.put()));
    // A matching name is not enough: the file may have bound the prefix to another namespace.
    if (spelled && uri == systemNamespace) return spelled;

    // The prefix is the file's choice. If it binds x to the system namespace and writes x:id, the
    // first lookup misses it and this one finds it by base name and namespace.
    const Ptr<IXMLDOMNamedNodeMap> map = com::get(get(), &IXMLDOMNode::get_attributes);
    if (Node found = com::get(map, &IXMLDOMNamedNodeMap::getQualifiedItem, name.baseName, systemNamespace)) {
        return found;
    }
    // The spelling without a namespace comes last, so a properly namespaced attribute wins when an
    // element has both.
    return spelling == Spelling::unsaved && spelled && uri.empty() ? spelled : nullptr;
}

Variant Element::attributeValue(const SystemAttribute& name, Spelling spelling) const {
    const Node found = attributeNode(name, spelling);
    if (!found) return Variant::null();
    Variant value;
    com::check(found.get()->get_nodeValue(&value));
    return value;
}

std::optional<std::wstring> Element::optionalAttribute(const Bstr& name) const {
    return stringOf(attributeValue(name));
}
std::optional<std::wstring> Element::optionalAttribute(const SystemAttribute& name) const {
    return stringOf(attributeValue(name));
}
std::optional<Bstr> Element::namespacedAttribute(const SystemAttribute& name) const {
    Variant value = attributeValue(name, Spelling::namespaced);
    if (value.vt != VT_BSTR) return std::nullopt;
    // The type is tested first because bstrVal means nothing for other types. The Variant must
    // give up the string here, or both owners would free it.
    return Bstr::attach(value.detach().bstrVal);
}

std::wstring Element::attribute(const Bstr& name) const { return optionalAttribute(name).value_or(L""); }
std::wstring Element::attribute(const SystemAttribute& name) const {
    return optionalAttribute(name).value_or(L"");
}
// An attribute with an empty value counts as there.
bool Element::hasAttribute(const Bstr& name) const { return attributeValue(name).vt == VT_BSTR; }
bool Element::isTrue(const Bstr& name) const { return optionalAttribute(name) == trueString; }
bool Element::isTrue(const SystemAttribute& name) const { return optionalAttribute(name) == trueString; }
bool Element::isFalse(const Bstr& name) const { return optionalAttribute(name) == falseString; }

std::optional<long> Element::longAttribute(const Bstr& name) const {
    // Text outside the 32-bit range, such as 3000000000, fails to convert and gives nothing, just
    // as a missing attribute does.
    const std::optional<Variant> number = toNumber(attributeValue(name), VT_I4);
    return number ? std::optional(number->lVal) : std::nullopt;
}

std::optional<double> Element::doubleAttribute(const Bstr& name) const {
    return doubleOf(attributeValue(name));
}
std::optional<double> Element::doubleAttribute(const SystemAttribute& name) const {
    return doubleOf(attributeValue(name));
}

std::vector<Node> Element::attributes() const {
    const Ptr<IXMLDOMNamedNodeMap> map = com::get(get(), &IXMLDOMNode::get_attributes);
    // The nodes are collected before any is handed out, so the caller can change the element's
    // attributes while it goes through them.
    std::vector<Node> nodes;
    while (Node node = com::get(map, &IXMLDOMNamedNodeMap::nextNode)) nodes.push_back(std::move(node));
    return nodes;
}

void Element::setAttribute(const Bstr& name, const Variant& value) const {
    call(get(), &IXMLDOMElement::setAttribute, name, toText(value));
}

void Element::removeAttribute(const Bstr& name) const { call(get(), &IXMLDOMElement::removeAttribute, name); }

void Element::removeAttribute(const SystemAttribute& name) const {
    // The lookup is the one the readers use, unsaved spelling included. Removing the found node
    // rather than a name works whatever its prefix is.
    if (const Node found = attributeNode(name)) {
        com::get(get(), &IXMLDOMElement::removeAttributeNode, as<IXMLDOMAttribute>(found.get()));
    }
}

Element Element::clone(bool deep) const {
    return as<IXMLDOMElement>(com::get(get(), &IXMLDOMNode::cloneNode, deep));
}

std::optional<Variant> toNumber(Variant text, VARTYPE type) {
    // The parameter is the caller's copy, so it can be converted in place. Other types are turned
    // away first, since VT_EMPTY would otherwise become 0.
    if (text.vt != VT_BSTR || FAILED(VariantChangeTypeEx(&text, &text, fileLocale, 0, type))) return {};
    return text;
}

Variant toText(Variant number) {
    // Only these have a decimal sign; an integer's text is the same in every locale.
    constexpr VARTYPE fractional[] = {VT_R4, VT_R8, VT_CY, VT_DECIMAL};
    // Strings, booleans and integers leave here unchanged.
    if (std::ranges::count(fractional, number.vt) == 0) return number;
    Variant text;
    com::check(VariantChangeTypeEx(&text, &number, fileLocale, 0, VT_BSTR));
    // The text that was written before stays wherever it reads back as the number.
    if (number.vt != VT_R8) return text;
    const std::optional<Variant> back = toNumber(text, VT_R8);
    // For 0.1 + 0.2 the 15-digit text is 0.3, which reads back as a different double, so
    // 0.30000000000000004 is written. The largest doubles can round up out of range on the way
    // back, which leaves no number to compare and also takes the shortest text.
    return back && back->dblVal == number.dblVal ? text : shortestText(number.dblVal);
}

Element argument(IXMLDOMElement* element) {
    require(element, E_INVALIDARG);
    return element;
}

Element rootOf(const Ptr<IQorDocument>& document) {
    return get(get(document, &IQorDocument::get_Object), &IXMLDOMDocument::get_documentElement);
}

std::optional<std::wstring> getInheritedAttribute(Element element, const Bstr& name) {
    for (; element; element = element.parentElement()) {
        // An empty value counts as found, so an element can hide an ancestor's value by writing
        // the attribute empty.
        if (auto value = element.optionalAttribute(name)) return value;
    }
    return std::nullopt;
}

}  // namespace vantrel::xml
