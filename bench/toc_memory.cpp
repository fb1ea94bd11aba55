#include "bench/host.h"
#include "bench/memory.h"
#include "bench/samples.h"
#include "bench/subjects.h"
#include "platform/com/module.h"
#include "tests/vantrel/support/script_object.h"
#include "vantrel/foundation/namespaces.h"

namespace vantrel::bench {
namespace {

using Document = Ptr<IQorDocument>;

constexpr int pages = 5'000;
constexpr int fanOut = 10;
constexpr int foreignBlocks = 1'000;
constexpr int calledBlocks = 2'000;
constexpr int requests = 100;

// The own document is subsite 0001, called from the middle of the root subsite 0002. It may call 0003.
constexpr const wchar_t* ownGID = L"0001";
constexpr const wchar_t* rootGID = L"0002";
constexpr const wchar_t* calledGID = L"0003";

// A round changes what a tree is made from, then asks for it. It returns the tree, or the part of it that
// holds the document's own blocks.
struct Kind {
    std::string name;
    Ptr<IXMLDOMElement> (*round)(const Document&);
};

void editPage(const Document& site) {
    static int edits = 0;
    const Ptr<IXMLDOMElement> page = get(site, &IQorDocument::nodeFromID, idOf(pages - 1), true);
    call(page, &IXMLDOMElement::setAttribute, L"title", numbered(L"Edited ", ++edits));
    const double date = touch(site);
    for (Ptr<IXMLDOMElement> each = page; each;
         each = tryAs<IXMLDOMElement>(get(each, &IXMLDOMNode::get_parentNode))) {
        call(each, &IXMLDOMElement::setAttribute, L"qor:rdate", date);
    }
}

// Later than the document, as a host dates the change of another subsite.
void changeSubsites(const Document& site) {
    const double date = std::max(get(site, &IQorDocument::get_lastModified),
                                 get(site, &IQorDocument::get_subsitesLastModified));
    call(site, &IQorDocument::put_subsitesLastModified, date + 1);
}

// The document calls another subsite and stops again, then the subsites change. The copies that the call
// brought may come back until the frame changes, and go with it.
Ptr<IXMLDOMElement> addAndRemoveCall(const Document& site) {
    const Ptr<IXMLDOMElement> home = get(site, &IQorDocument::getFirstSite);
    const Ptr<IXMLDOMElement> subsiteCall =
        get(site, &IQorDocument::createNode, L"qor:subsiteCall", ns::system, false);
    call(subsiteCall, &IXMLDOMElement::setAttribute, L"subsiteGID", calledGID);
    get(home, &IXMLDOMNode::appendChild, subsiteCall);
    touch(site);
    verify(
        countOf(get(site, &IQorDocument::getNewGlobalToc, L"map", L"en"), L".//qor:tocBlock") > calledBlocks,
        "the called subsite's blocks in the tree");
    get(home, &IXMLDOMNode::removeChild, subsiteCall);
    touch(site);
    get(site, &IQorDocument::getNewGlobalToc, L"map", L"en");
    changeSubsites(site);
    return get(site, &IQorDocument::getNewGlobalToc, L"map", L"en");
}

const Kind kinds[] = {
    {"local, asked for and cleared",
     [](const Document& site) {
         Ptr<IXMLDOMElement> toc = get(site, &IQorDocument::getToc, L"map", L"en", false);
         call(site, &IQorDocument::clearTocs);
         return toc;
     }},
    {"global, after an edit",
     [](const Document& site) {
         editPage(site);
         return get(site, &IQorDocument::getToc, L"map", L"en", true);
     }},
    {"global, after the subsites change",
     [](const Document& site) {
         changeSubsites(site);
         return get(site, &IQorDocument::getToc, L"map", L"en", true);
     }},
    {"media, after an edit",
     [](const Document& site) {
         editPage(site);
         return get(site, &IQorDocument::getPivotInFilteredToc, L"map", L"en", L"print",
                    get(site, &IQorDocument::getFirstSite));
     }},
    {"new local, after an edit",
     [](const Document& site) {
         editPage(site);
         return get(site, &IQorDocument::getNewLocalToc, L"map", L"en");
     }},
    {"new global, after an edit",
     [](const Document& site) {
         editPage(site);
         return get(site, &IQorDocument::getNewGlobalToc, L"map", L"en");
     }},
    {"new global, after the subsites change",
     [](const Document& site) {
         changeSubsites(site);
         return get(site, &IQorDocument::getNewGlobalToc, L"map", L"en");
     }},
    {"new global, a call added and removed", addAndRemoveCall},
};

// As in a heap; every seventh page is not for print.
std::wstring pagesFrom(int first) {
    return repeated(std::min(fanOut, pages - first), [&](int offset) {
        const int page = first + offset;
        return concat(L"<page qor:id='", idOf(page), L"' qor:rdate='1' title='", numbered(L"Page ", page),
                      L"'", page % 7 == 6 ? L" qor:medias='web'>" : L">", pagesFrom((page + 1) * fanOut),
                      L"</page>");
    });
}

// The local TOC of the root subsite: blocks of its own, with the call of this document among them.
Ptr<IXMLDOMElement> foreignToc(int count, bool callsOwn) {
    const std::wstring blocks = repeated(count, [&](int index) {
        return concat(
            L"<qor:tocBlock title='", numbered(L"Foreign ", index), L"' hidden='false' medias='web print'>",
            callsOwn && index == count / 2 ? concat(L"<qor:subsiteTocBlock subsiteGID='", ownGID, L"'/>")
                                           : L"",
            L"</qor:tocBlock>");
    });
    const auto dom = newDom();
    verify(get(dom, &IXMLDOMDocument::loadXML,
               concat(L"<qor:tocRoot xmlns:qor='", ns::system, L"'>", blocks, L"</qor:tocRoot>")),
           "the foreign TOC");
    return get(dom, &IXMLDOMDocument::get_documentElement);
}

Ptr<IDispatch> descriptor() {
    return makeScriptObject(
        [root = foreignToc(foreignBlocks, true), called = foreignToc(calledBlocks, false)](
            const std::wstring& member, WORD, const Arguments& arguments) {
            if (member == L"rootSubsiteGID") return Variant(rootGID);
            if (member != L"getSubsiteLocalToc") return Variant();
            const Bstr gid = arguments.at(0).toString();
            return gid == rootGID ? Variant(root) : gid == calledGID ? Variant(called) : Variant();
        });
}

// Measures one kind, in a process of its own: in a shared one, a kind would take memory that an earlier one
// had let go of, and seem to need none.
void measureKind(const Kind& kind, Times& times) {
    const test::TempDirectory directory;
    writeComponent(directory, L"pages",
                   L"<elementDefinition name='page'><toc name='map' title='@title'/></elementDefinition>");
    // The second generation knows a subsite call by its definition.
    const std::wstring calls =
        concat(L"<component name='qor' namespace='", ns::system, L"' xmlns='", ns::component,
               L"'><elementDefinition name='subsiteCall'/></component>");
    directory.write(L"application/components/qor/model.cmp", std::string(calls.begin(), calls.end()));
    const std::wstring path = writeSite(directory, pagesFrom(0));

    const Host host;
    call(host.model, &IModel::loadComponents, directory.path(), true);
    const Document site = host.loadDocument(path);
    call(site, &IQorDocument::put_subsitesDescriptor, descriptor());
    changeSubsites(site);

    verify(countOf(kind.round(site), L".//qor:tocBlock") > 0, "the document's blocks in the tree");
    const double first = committedMegabytes();
    for (int round = 1; round < requests; ++round) kind.round(site);
    times.record(kind.name, committedMegabytes() - first);
}

void trial(int, Times& times) {
    for (std::size_t index = 0; index < std::size(kinds); ++index) {
        times.recordOutputOf({com::module::path(), tocRoundsOption, std::to_wstring(index)});
    }
}

void report(const Growth& growth, Table& table) {
    for (const Kind& kind : kinds) {
        table.megabytes(kind.name + ", 100 against 1", growth.full[kind.name], 1);
    }
}

}  // namespace

void printTocRounds(std::size_t kind) {
    Times times;
    measureKind(kinds[kind], times);
    times.print();
}

const Subject tocMemorySubject{L"toc-memory", "100 requests on 5,000 pages in a site of two", onlyOneSize,
                               trial, report};

}  // namespace vantrel::bench
