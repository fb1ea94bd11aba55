// The fixture of every test that needs the model: an initialized model, its recording host and a directory.
#pragma once

#include "tests/support/interception.h"
#include "tests/support/temp_directory.h"
#include "tests/vantrel/support/readers.h"
#include "tests/vantrel/support/recording_host.h"
#include "vantrel/foundation/xml.h"

namespace vantrel {

// Declarations of the prefixes qor, cmp, thm, css, html and xsl, for a root element. The texts below have
// them.
std::wstring standardPrefixes();

// A component or theme called N has the namespace "urn:N" and declares the prefix N for it. Elements without
// a prefix are in the component namespace in the one, and in the theme namespace in the other.
std::wstring namespaceFor(std::wstring_view name);
std::wstring componentXml(std::wstring_view name, std::wstring_view body, std::wstring_view attributes = L"");
std::wstring themeXml(std::wstring_view format, std::wstring_view name, std::wstring_view body,
                      std::wstring_view attributes = L"");

// A DOM that no document owns. Ill-formed text is E_FAIL.
Ptr<IXMLDOMDocument> parseDom(std::wstring_view text);
// One element in such a DOM, with the standard prefixes and the component namespace as the default.
xml::Element parseElement(std::wstring_view text);

// The DLL of that DOM, which documents are made of too.
HMODULE domModule();

// While it lives, that DOM writes a number given as a VARIANT as one that follows a French user's locale
// might: setAttribute(0.5) gives "0,5".
inline auto decimalCommaDom() {
    return test::Interception(
        VariantChangeTypeEx,
        [](auto real, auto to, auto from, LCID, auto flags, auto type) {
            return real(to, from, MAKELCID(MAKELANGID(LANG_FRENCH, SUBLANG_FRENCH), SORT_DEFAULT), flags,
                        type);
        },
        domModule());
}

class ModelTest : public testing::Test {
protected:
    ModelTest();
    // Destroys the model and expects that to succeed.
    ~ModelTest() override;

    void initialize();

    // As UTF-8, under the test's directory. Returns the path.
    std::wstring writeFile(std::wstring_view name, std::wstring_view text) const;

    // Into the application directory. They return the component's or theme's own directory.
    std::wstring writeComponent(std::wstring_view name, std::wstring_view body,
                                std::wstring_view attributes = L"") const;
    std::wstring writeTheme(std::wstring_view format, std::wstring_view name, std::wstring_view body,
                            std::wstring_view attributes = L"") const;
    void loadApplication(bool realize = false) const;

    // Write and load in one step.
    Ptr<IComponent> loadComponent(std::wstring_view name, std::wstring_view body,
                                  std::wstring_view attributes = L"") const;
    Ptr<ITheme> loadTheme(std::wstring_view format, std::wstring_view name, std::wstring_view body,
                          std::wstring_view attributes = L"") const;
    Ptr<IElementDefinition> definition(std::wstring_view componentName, std::wstring_view name) const;

    Ptr<IDocManager> documents() const;
    Ptr<IQorDocument> newDocument() const;
    // Writes the whole text as a file and loads it. A file that does not load is E_FAIL.
    Ptr<IQorDocument> loadDocument(std::wstring_view text, std::wstring_view name = L"site.xml") const;

    // Dates the document a second later, so that what was compiled from it is out of date.
    static void touch(const Ptr<IQorDocument>& source);
    // Gives the document's file a new text, reloads it and dates it later than it was.
    static void rewrite(const Ptr<IQorDocument>& source, std::wstring_view text);

    test::TempDirectory directory;
    RecordingHost host;
    Ptr<IModel> model;
};

}  // namespace vantrel
