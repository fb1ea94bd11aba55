#include "tests/vantrel/support/descriptor.h"

#include "tests/vantrel/support/host.h"
#include "vantrel/foundation/collections.h"
#include "vantrel/foundation/conversions.h"
#include "vantrel/foundation/media.h"

namespace vantrel {
namespace {

// A copy of the local TOC in the form that other documents expect: with medias by name.
xml::Element publishedToc(const Ptr<IQorDocument>& subsite, const Bstr& name, const Bstr& lang) {
    const xml::Element toc = xml::Element(get(subsite, &IQorDocument::getToc, name, lang, false)).clone(true);
    for (const xml::Element& block : toc.select(L".//*[@medias]")) {
        if (const auto names = maskToMedias(parseHex(block.attribute(L"medias")))) {
            block.setAttribute(L"medias", *names);
        } else {
            block.removeAttribute(L"medias");
        }
    }
    return toc;
}

xml::Element publishedList(const Ptr<IQorDocument>& subsite, const Bstr& lang) {
    get(subsite, &IQorDocument::getSubsitesTree, lang);
    for (const xml::Element& child : xml::Node(get(subsite, &IQorDocument::get_meta)).children()) {
        if (child.is(ns::system, L"subsitesList") && lang == child.attribute(L"xml:lang")) return child;
    }
    return nullptr;
}

}  // namespace

struct SubsitesDescriptor::State {
    Variant receive(const std::wstring& member, const Arguments& arguments) {
        calls.push_back(member);
        for (const Variant& argument : arguments) {
            if (const auto text = argument.optionalString()) calls.back() += concat(L" ", *text);
        }
        if (action) action();
        return answers.contains(member) ? answers[member] : usual(member, arguments);
    }

    Variant usual(const std::wstring& member, const Arguments& arguments) {
        if (member == L"initialize" || member == L"buildDocDesc" || member == L"xmlDom") return {};
        if (member == L"rootSubsiteGID") return root;

        const auto text = [&](std::size_t index) { return arguments.at(index).toString(); };
        const auto found = subsites.find(text(0));
        if (found == subsites.end()) return Variant::null();
        const Ptr<IQorDocument> subsite = found->second;
        if (member == L"getSubsiteLocalToc") return publishedToc(subsite, text(1), text(2));
        if (member == L"getLocalSubsitesList") return publishedList(subsite, text(1));
        require(member == L"getSubsiteLangs", DISP_E_MEMBERNOTFOUND);
        return joined(stringsOf(get(subsite, &IQorDocument::getLangs)));
    }

    Bstr root;
    std::map<Bstr, Ptr<IQorDocument>> subsites;
    std::map<std::wstring, Variant> answers;
    std::function<void()> action;
    std::vector<std::wstring> calls;
};

SubsitesDescriptor::SubsitesDescriptor() : state_(std::make_shared<State>()) {}
SubsitesDescriptor::~SubsitesDescriptor() { std::exchange(*state_, {}); }

Ptr<IDispatch> SubsitesDescriptor::object() const {
    return makeScriptObject([state = state_](const std::wstring& member, WORD, const Arguments& arguments) {
        return state->receive(member, arguments);
    });
}

void SubsitesDescriptor::add(const Ptr<IQorDocument>& subsite) {
    const Bstr gid = get(subsite, &IQorDocument::get_subsiteGID);
    if (state_->subsites.empty()) state_->root = gid;
    state_->subsites[gid] = subsite;
    call(subsite, &IQorDocument::put_subsitesDescriptor, object());
}

void SubsitesDescriptor::describe(const Bstr& tocName, const Bstr& lang, std::wstring_view flags) {
    const Ptr<IXMLDOMDocument> dom =
        parseDom(concat(L"<qor:subsitesDesc", standardPrefixes(), L"><qor:subsiteDesc><qor:tocRoot>", flags,
                        L"</qor:tocRoot></qor:subsiteDesc></qor:subsitesDesc>"));
    call(dom, &IXMLDOMDocument2::setProperty, L"SelectionLanguage", L"XPath");
    call(dom, &IXMLDOMDocument2::setProperty, L"SelectionNamespaces",
         concat(L"xmlns:qor='", ns::system, L"'"));
    const xml::Element calls = xml::Node(dom).select(L"//qor:tocRoot").at(0);
    for (const auto& [gid, subsite] : state_->subsites) {
        for (const xml::Element& block :
             publishedToc(subsite, tocName, lang).select(L".//qor:subsiteTocBlock")) {
            calls.append(block);
        }
    }
    answers(L"xmlDom", dom);
}

void SubsitesDescriptor::answers(const std::wstring& member, const Variant& value) {
    state_->answers[member] = value;
}

void SubsitesDescriptor::during(std::function<void()> action) { state_->action = std::move(action); }

std::vector<std::wstring>& SubsitesDescriptor::calls() { return state_->calls; }

}  // namespace vantrel
