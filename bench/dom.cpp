/*
 * Times the default DOM of newDom on one long flat list: loading against a second DOM class,
 * walking by index, an XPath query and single steps around the middle element. trial finds the
 * list once and passes it on to timeSteps, which leaves the tree as it was. report holds the
 * single steps to a constant time and the passes over the whole list to linear growth.
 */
#include "bench/host.h"
#include "bench/memory.h"
#include "bench/samples.h"
#include "bench/subjects.h"

namespace vantrel::bench {
namespace {

using Node = Ptr<IXMLDOMNode>;

// Fetches childNodes anew for each index, so a position remembered in the list object alone would
// not speed up the loop in trial.
Node childOf(const Node& parent, int index) {
    return get(get(parent, &IXMLDOMNode::get_childNodes), &IXMLDOMNodeList::get_item, index);
}

void timeSteps(const Node& list, const Node& middle, Times& times) {
    times.each("parent", [&] { get(middle, &IXMLDOMNode::get_parentNode); });
    times.each("siblings", [&] {
        get(middle, &IXMLDOMNode::get_previousSibling);
        get(middle, &IXMLDOMNode::get_nextSibling);
    });
    // The clone is deep and starts without a parent. Each repeat inserts it before middle and
    // takes it out again; without the removal the clone would stay behind as a sibling of middle.
    const Node extra = get(middle, &IXMLDOMNode::cloneNode, true);
    times.each("insert and remove", [&] {
        get(list, &IXMLDOMNode::insertBefore, extra, middle);
        get(list, &IXMLDOMNode::removeChild, extra);
    });
}

void trial(int size, Times& times) {
    const test::TempDirectory directory;
    const std::wstring path = writeFlatSite(directory, size);
    const auto reference = newDom(L"Msxml2.DOMDocument.6.0");
    times.once("reference", [&] { load(reference, path); });
    const auto dom = newDom();
    times.once("load", [&] { load(dom, path); });

    // The root holds qor:meta and then home, so its last child is home, the parent of the
    // generated elements.
    const Node list = get(get(dom, &IXMLDOMDocument::get_documentElement), &IXMLDOMNode::get_lastChild);
    times.once("childNodes by index", [&] {
        for (int index = 0; index < size; ++index) com::require(childOf(list, index), E_FAIL);
    });
    times.each("//*[@a]", [&] { verify(countOf(dom, L"//*[@a]") == size, "every element"); });
    timeSteps(list, childOf(list, size / 2), times);
}

void report(const Growth& growth, Table& table) {
    table.ratio("load, against Msxml2.DOMDocument.6.0", growth.full["load"], growth.full["reference"], 0.5);
    table.megabytes("peak memory of a load", peakOfLoading(L"dom"), 40);
    for (const char* step : {"parent", "siblings", "insert and remove"}) table.constant(growth, step);
    for (const char* step : {"childNodes by index", "//*[@a]"}) table.linear(growth, step);
}

}  // namespace

const Subject domSubject{L"dom", "100,000 elements, 5 MB", elementsOfLargeSite, trial, report};

}  // namespace vantrel::bench
