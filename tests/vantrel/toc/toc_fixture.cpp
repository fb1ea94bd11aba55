/*
 * Sets up the small application the tree tests run on: one vocabulary, a host that evaluates
 * expressions, and documents written from short XML bodies. Some helpers fetch trees through the
 * document's COM interface and turn them into one line of text to compare. The editing helpers
 * share the clock now: each edit raises it, stamps the path from an element up to the root and
 * then sets the document's own date to the same value.
 */
#include "tests/vantrel/toc/toc_fixture.h"

#include "vantrel/foundation/conversions.h"
#include "vantrel/foundation/media.h"

namespace vantrel {
namespace {

constexpr double oneHour = 3'600'000;

// Page yields a title and a note, leaflet is inactive and for print, and folder and group have no
// entry. Home has one for split but not for map, so a site made by loadSite gives no block of its
// own there.
constexpr std::wstring_view vocabulary =
    L"<elementDefinition name='page'>"
    L"  <toc name='map' title='@title'><tocAttribute name='note' value='@note'/></toc>"
    L"</elementDefinition>"
    L"<elementDefinition name='leaflet' medias='print'><toc name='map' title='@title' active='false'/>"
    L"</elementDefinition>"
    L"<elementDefinition name='folder' hasDate='true'/>"
    L"<elementDefinition name='group'/>"
    L"<elementDefinition name='home'><toc name='split' title='@title'/></elementDefinition>";

// Handles expressions of the form @name by dropping the first character and reading that attribute
// of the element in the second argument. An empty expression would make substr throw.
Variant evaluate(const Arguments& arguments) {
    return Element(arguments.at(1).toObject<IXMLDOMElement>())
        .optionalAttribute(arguments.at(0).toString().view().substr(1));
}

std::wstring replaced(std::wstring text, std::wstring_view from, std::wstring_view to) {
    // Goes on behind the inserted text, because a replacement may contain its own pattern: the
    // dated page tag still begins like the plain one and would otherwise be found again without
    // end.
    for (std::size_t at = text.find(from); at != text.npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

// Pages and folders come with a date, as a host writes them.
std::wstring expanded(std::wstring_view body) {
    std::wstring text = replaced(std::wstring(body), L"<call gid=", L"<qor:subsiteCall subsiteGID=");
    // The pattern ends in a space, so a tag without attributes gets no date.
    text = replaced(text, L"<page ", L"<page qor:rdate='1' ");
    return replaced(text, L"<folder ", L"<folder qor:rdate='1' ");
}

}  // namespace

// A hidden page b for web and print below a reads a(b![web print]).
std::wstring outline(const Element& root) {
    std::wstring text;
    for (const Element& block : root.children()) {
        if (!text.empty()) text += L' ';
        text += block.optionalAttribute(L"title").value_or(L">" + block.attribute(L"subsiteGID"));
        if (block.isTrue(L"hidden")) text += L'!';
        if (const auto mask = block.optionalAttribute(L"medias")) {
            // An unrestricted mask yields no list and no brackets, while a mask of 0 yields an
            // empty list and shows as [].
            if (const auto names = maskToMedias(parseHex(*mask))) text += concat(L"[", *names, L"]");
        }
        if (block.firstElement()) text += L"(" + outline(block) + L")";
    }
    return text;
}

// Attributes keep the order in which they stand, so the tests fix that order too. The qor:id is
// left out because a generated one is not known in advance.
std::wstring attributesOf(const Element& element) {
    std::vector<Bstr> attributes;
    for (const xml::Node& attribute : element.attributes()) {
        if (attribute.nodeName() != L"qor:id") {
            attributes.push_back(attribute.nodeName() + L"=" + attribute.value());
        }
    }
    return joined(attributes);
}

// The title is compared here and not in the XPath, so it may contain quotes. Among equal titles
// the first in document order wins, and the root itself is not considered.
Element titled(const xml::Node& root, std::wstring_view title) {
    for (const Element& element : root.select(L".//*[@title]")) {
        if (element.attribute(L"title") == title) return element;
    }
    return nullptr;
}

// The clock starts later than any document can be loaded.
TocTest::TocTest() : now(currentDate() + oneHour) {
    // Called for its effect and not its result: it makes the three media names known, in this
    // order, before a component or document uses them.
    mediasToMask(L"web print mobile");
    host.on(L"evaluateModelDynValue", evaluate);
    writeComponent(L"t", vocabulary);
    writeFile(L"application/components/qor/model.cmp",
              concat(L"<component name='qor' namespace='", ns::system, L"' xmlns='", ns::component,
                     L"'><elementDefinition name='subsiteCall'/></component>"));
    loadApplication();
}

// The body goes into an English home titled with the GID, and others stand beside that home. The
// file is named after the GID, so a second load with the same GID uses the same path.
Document TocTest::loadSite(std::wstring_view body, std::wstring_view gid, std::wstring_view others) {
    return loadDocument(
        concat(L"<site xmlns='urn:t' xmlns:t='urn:t' xmlns:qor='", ns::system, L"'><qor:meta subsiteGID='",
               gid, L"' siteDescURL='sites.xml'/><home xml:lang='en' qor:rdate='1' title='", gid, L"'>",
               expanded(body), L"</home>", expanded(others), L"</site>"),
        concat(gid, L".xml"));
}

Document TocTest::addSubsite(std::wstring_view gid, std::wstring_view body) {
    Document subsite = loadSite(body, gid);
    descriptor.add(subsite);
    return subsite;
}

Element TocTest::site(const Document& document) { return get(document, &IQorDocument::getSite, L"en"); }
Element TocTest::find(const Document& document, std::wstring_view title) {
    return titled(site(document), title);
}
Element TocTest::meta(const Document& document) { return get(document, &IQorDocument::get_meta); }

Element TocTest::localToc(const Document& document) {
    return get(document, &IQorDocument::getToc, L"map", L"en", false);
}

Element TocTest::globalToc(const Document& document) {
    return get(document, &IQorDocument::getToc, L"map", L"en", true);
}

Element TocTest::mediaToc(const Document& document, const Bstr& media) {
    get(document, &IQorDocument::getPivotInFilteredToc, L"map", L"en", media, site(document));
    // The pivot query above is made so that the tree exists. It returns a block and not the root,
    // which is therefore looked up in the meta element.
    for (const Element& root : meta(document).select(L"qor:mediaTocRoot[@name='map'][@xml:lang='en']")) {
        if (media == root.attribute(L"media")) return root;
    }
    return nullptr;
}

Element TocTest::newLocalToc(const Document& document) {
    return get(document, &IQorDocument::getNewLocalToc, L"map", L"en");
}

Element TocTest::newGlobalToc(const Document& document) {
    return get(document, &IQorDocument::getNewGlobalToc, L"map", L"en");
}

Element TocTest::subsitesTree(const Document& document) {
    return get(document, &IQorDocument::getSubsitesTree, L"en");
}

// With a null element the loop does nothing and only the document's date moves.
void TocTest::changed(const Document& document, Element element) {
    ++now;
    for (; element; element = element.parentElement()) element.setAttribute(L"qor:rdate", now);
    call(document, &IQorDocument::put_lastModified, now);
}

void TocTest::set(const Document& document, std::wstring_view title, const Bstr& attribute,
                  const Bstr& value) {
    const Element element = find(document, title);
    element.setAttribute(attribute, value);
    changed(document, element);
}

Element TocTest::insert(const Document& document, const Element& parent, const Bstr& name, const Bstr& title,
                        const xml::Node& before) {
    const Element element = get(document, &IQorDocument::createNode, name, L"urn:t", false);
    element.setAttribute(L"title", title);
    parent.insertBefore(element, before);
    changed(document, element);
    return element;
}

void TocTest::move(const Document& document, const Element& element, const Element& parent,
                   const xml::Node& before) {
    // Must come before the insertion, after which parentElement() would give the new parent. The
    // moved element itself gets no new date.
    changed(document, element.parentElement());
    parent.insertBefore(element, before);
    changed(document, parent);
}

void TocTest::remove(const Document& document, const Element& element) {
    // Once detached, the element would have no parent left to stamp.
    changed(document, element.parentElement());
    element.detach();
}

// Announces a change in other subsites and leaves the dates of the document's own elements as they
// are.
void TocTest::subsitesChanged(const Document& document) {
    call(document, &IQorDocument::put_subsitesLastModified, ++now);
}

}  // namespace vantrel
