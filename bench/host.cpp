/*
 * Sets up what the trials measure: a model under a scripted host, documents made by that model,
 * and bare DOMs. answerModel plays the host and replies to whatever member the model calls. The
 * load and countOf helpers turn a failed or unfinished piece of work into an exception or a number
 * that a trial can check.
 */
#include "bench/host.h"

#include "bench/measure.h"
#include "tests/vantrel/support/script_object.h"

namespace vantrel::bench {
namespace {

// Serves the host objects and also the event objects it hands out itself. A member without a case
// of its own is answered with true.
Variant answerModel(const std::wstring& member, WORD, const Arguments& arguments) {
    // Argument 0 is the name and argument 1 the element: "@title" loses its first character and
    // reads the attribute title.
    if (member == L"evaluateModelDynValue") {
        // Always of the form "@name".
        return get(arguments.at(1).toObject<IXMLDOMElement>(), &IXMLDOMElement::getAttribute,
                   arguments.at(0).toString().view().substr(1));
    }
    if (member == L"createEventObject") return makeScriptObject(answerModel);
    // A real host looks into each component that is announced, and the model must be ready for that.
    if (member == L"component") get(arguments.at(0).toObject<IComponent>(), &IComponent::get_scripts);
    return true;
}

}  // namespace

Host::Host() : model(com::createInstance<IModel>(L"Vantrel.Model")) {
    const Ptr<IDispatch> everything = makeScriptObject(answerModel);
    call(model, &IModel::initialize, everything, everything, everything);
}

Ptr<IQorDocument> Host::newDocument() const {
    return get(get(model, &IModel::get_docManager), &IDocManager::getNewDocument);
}

Ptr<IQorDocument> Host::loadDocument(const std::wstring& path) const {
    Ptr<IQorDocument> document = newDocument();
    load(document, path);
    return document;
}

double touch(const Ptr<IQorDocument>& document) {
    // Adds to the document's own date, so repeated calls keep rising: 10 becomes 11, then 12. A
    // trial can therefore touch the same document in a loop.
    const double date = get(document, &IQorDocument::get_lastModified) + 1;
    call(document, &IQorDocument::put_lastModified, date);
    return date;
}

Ptr<IXMLDOMDocument2> newDom(const wchar_t* progId) {
    auto dom = com::createInstance<IXMLDOMDocument2>(progId);
    // MSXML loads asynchronously by default, and load could then return before the file is parsed.
    call(dom, &IXMLDOMDocument::put_async, false);
    call(dom, &IXMLDOMDocument::put_preserveWhiteSpace, true);
    call(dom, &IXMLDOMDocument2::setProperty, Bstr(L"SelectionLanguage"), L"XPath");
    return dom;
}

void load(const Ptr<IXMLDOMDocument2>& dom, const std::wstring& path) {
    verify(get(dom, &IXMLDOMDocument::load, path), "the DOM to load");
}

void load(const Ptr<IQorDocument>& document, const std::wstring& path) {
    verify(get(document, &IQorDocument::load, path), "the document to load");
}

// Taking the length makes the query find its whole result, which matters where the query is timed.
long countOf(const Ptr<IXMLDOMNode>& node, const Bstr& xpath) {
    return get(get(node, &IXMLDOMNode::selectNodes, xpath), &IXMLDOMNodeList::get_length);
}

}  // namespace vantrel::bench
