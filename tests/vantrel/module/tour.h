// The run of examples/host.js and then some, by a host that goes on whatever fails.
#pragma once

#include "tests/vantrel/module/site_copy.h"
#include "tests/vantrel/support/descriptor.h"
#include "vantrel/foundation/xml.h"

namespace vantrel {

class Tour {
public:
    // Initializes the model.
    Tour(Ptr<IModel> theModel, const SiteCopy& files);
    // Destroys it.
    ~Tour();

    // Loads the application and the site.
    void open();
    // Reads, edits, builds every table of contents, saves, recompiles and releases the DOM.
    void work();

    void recompile() const;

    const SiteCopy& site;
    const Ptr<IModel> model;
    // The descriptor's calls are among its calls.
    RecordingHost host;
    Ptr<IQorDocument> home;
    Ptr<IQorDocument> shop;
    // The first page of the home document.
    xml::Element page;
    // The steps that failed, each with its HRESULT.
    std::vector<std::string> failures;

private:
    void step(const char* name, const std::function<void()>& action);

    void answerLikeTheExample();
    void modifyNode(const xml::Element& element) const;

    void load(Ptr<IQorDocument>& document, std::wstring_view name) const;
    void describeSubsites();
    void buildTocs(const Bstr& lang);
    void edit();

    SubsitesDescriptor descriptor_;
};

// Expects no object of this program or of the DOM to be alive.
void expectNoObjects();

// Expects the files to be as they were, but for well-formed saves of the two site documents.
void expectOnlySaves(const Files& changes);

// UTF-8 as a DOM; ill-formed text is E_FAIL.
Ptr<IXMLDOMDocument> parseFile(std::string_view bytes);

}  // namespace vantrel
