/*
 * Checks how a document works with its subsites descriptor, which is played here by a script
 * object. The object notes the arguments of each call in received, then fails if the member is the
 * one named in failing, and otherwise replies from answers. The tests steer it through those
 * fields and compare what the document reports, what it asks of the host and what it writes to
 * disk.
 */
#include "tests/vantrel/documents/document_fixture.h"

namespace vantrel {
namespace {

class SubsiteLinks : public DocumentTest {
protected:
    SubsiteLinks() {
        open(L"<qor:meta subsiteGID='0002'/><home xml:lang='fr'><qor:subsiteCall/><qor:subsiteCall/></home>");
    }

    HRESULT describe() { return doc->put_subsitesDescriptor(descriptor.get()); }
    std::wstring globalLangs() const { return joined(stringsOf(get(doc, &IQorDocument::getGlobalLangs))); }
    std::wstring siteURL() const { return test::describe(get(doc, &IQorDocument::get_globalSiteURL)); }

    std::map<std::wstring, Variant> answers{{L"rootSubsiteGID", L"0001"}, {L"getSubsiteLangs", L"en  de "}};
    std::map<std::wstring, Arguments> received;
    std::wstring failing;
    const Ptr<IDispatchEx> descriptor =
        makeScriptObject([this](const std::wstring& member, WORD, const Arguments& arguments) {
            // Noted before the check for failure, so a test can also look at the arguments of a
            // call that failed.
            received[member] = arguments;
            require(member != failing, E_ABORT);
            // A member without an entry gets a default Variant, which is enough for calls whose
            // result no test sets.
            return answers[member];
        });
};

TEST_F(SubsiteLinks, TheDescriptorIsInitializedAndStaysWhenThatFails) {
    // No descriptor has been put yet, so there is nothing to take the languages from.
    EXPECT_HR(doc->put_subsitesLastModified(5), E_UNEXPECTED);
    failing = L"initialize";
    EXPECT_HR(describe(), E_ABORT);
    EXPECT_TRUE(com::sameObject(received[L"initialize"].at(0).toObject(), doc));
    EXPECT_TRUE(com::sameObject(get(doc, &IQorDocument::get_subsitesDescriptor), descriptor));
    reload();
    EXPECT_FALSE(get(doc, &IQorDocument::get_subsitesDescriptor));
}

TEST_F(SubsiteLinks, TheGlobalLanguagesAreThoseOfTheRootSubsite) {
    describe();
    // Sets the flag in the middle of the update; the 0 expected below shows that the update leaves
    // the document unmodified all the same.
    host.during(L"modifyNode", [&] { doc->put_modified(1); });
    EXPECT_OK(doc->put_subsitesLastModified(5));
    // The answer was "en  de " and only the space at its end is gone; the double one between the
    // codes stays.
    EXPECT_EQ(globalLangs(), L"en  de");
    EXPECT_EQ(received[L"getSubsiteLangs"].at(0).toString(), L"0001");
    EXPECT_EQ(get(doc, &IQorDocument::get_subsitesLastModified), 5);
    EXPECT_EQ(host.callsOf(L"modifyNode").size(), 2U);
    EXPECT_EQ(get(doc, &IQorDocument::get_modified), 0);

    host.fails(L"modifyNode", E_ABORT);
    EXPECT_HR(doc->put_subsitesLastModified(6), E_ABORT);
    // After the failure the languages are no longer en and de but that of the document's own home
    // element.
    EXPECT_EQ(globalLangs(), L"fr");
    EXPECT_EQ(get(doc, &IQorDocument::get_modified), 0);

    host.restore();
    // This is the document's own subsiteGID, so it is now its own root and its own language
    // counts.
    answers[L"rootSubsiteGID"] = L"0002";
    EXPECT_OK(doc->put_subsitesLastModified(7));
    EXPECT_EQ(globalLangs(), L"fr");
}

TEST_F(SubsiteLinks, TheSiteUrlIsStoredAsGivenAndAnsweredResolved) {
    EXPECT_EQ(siteURL(), L"null");
    call(doc, &IQorDocument::put_globalSiteURL, L"../all.xml");
    EXPECT_EQ(host.callsOf(L"modifyNode").size(), 1U);
    EXPECT_FAILS(call(doc, &IQorDocument::put_globalSiteURL, Variant::missing()), E_INVALIDARG);
    save();
    reload();
    // The attribute keeps the relative text, while the property answers it combined with the path
    // of the document.
    EXPECT_EQ(meta().attribute(L"siteDescURL"), L"../all.xml");
    EXPECT_EQ(siteURL(), test::describe(Variant(get(model, &IModel::combineURL, directory.path(L"site.xml"),
                                                    Bstr(L"../all.xml")))));

    call(doc, &IQorDocument::put_globalSiteURL, Variant::null());
    EXPECT_EQ(siteURL(), L"null");
    EXPECT_FALSE(meta().hasAttribute(L"siteDescURL"));
}

TEST_F(SubsiteLinks, ASaveOfASubsiteBuildsItsTreesAndTellsTheDescriptor) {
    describe();
    save();
    // No global site URL is set at this point, and the descriptor is not asked to build anything.
    EXPECT_FALSE(received.contains(L"buildDocDesc"));

    call(doc, &IQorDocument::put_globalSiteURL, L"all.xml");
    call(doc, &IQorDocument::put_modified, 1);
    failing = L"buildDocDesc";
    long ok = 0;
    EXPECT_HR(doc->save(&ok), E_ABORT);
    // The file is written before the descriptor fails: ok is 1 and the new URL is on disk, yet the
    // document still counts as modified.
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(get(doc, &IQorDocument::get_modified), 1);
    EXPECT_TRUE(com::sameObject(received[L"buildDocDesc"].at(0).toObject(), doc));
    EXPECT_EQ(meta().select(L"qor:languages").size(), 1U);
    // The languages element checked above lives only in memory and is kept out of the saved file.
    EXPECT_THAT(directory.read(L"site.xml"), AllOf(HasSubstr("all.xml"), Not(HasSubstr("languages"))));
}

}  // namespace
}  // namespace vantrel
