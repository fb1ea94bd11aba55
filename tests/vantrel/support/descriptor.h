// A subsites descriptor for the tests, which answers from real documents as a host's would.
#pragma once

#include "tests/vantrel/support/recording_host.h"

namespace vantrel {

class SubsitesDescriptor {
public:
    SubsitesDescriptor();
    SubsitesDescriptor(const SubsitesDescriptor&) = delete;
    SubsitesDescriptor& operator=(const SubsitesDescriptor&) = delete;
    // Lets go of the documents, which hold the descriptor in turn.
    ~SubsitesDescriptor();

    Ptr<IDispatch> object() const;

    // Makes the document a subsite and gives it this descriptor. The first one is the root subsite.
    void add(const Ptr<IQorDocument>& subsite);
    // Takes what "xmlDom" answers from the present TOCs of the subsites. Until then it is empty. `flags` are
    // blocks that flag whole subsites, <qor:subsiteTocBlock subsiteGID='0001' hidden='true'/>, which come
    // first and so outweigh the calls.
    void describe(const Bstr& tocName, const Bstr& lang, std::wstring_view flags = L"");

    // Replaces what a member does.
    void answers(const std::wstring& member, const Variant& value);
    // Runs at the start of every call, whatever its member.
    void during(std::function<void()> action);
    // The members called, each followed by its text arguments.
    std::vector<std::wstring>& calls();

private:
    struct State;

    std::shared_ptr<State> state_;
};

}  // namespace vantrel
