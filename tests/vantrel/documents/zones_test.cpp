/*
 * Checks how a document groups the languages of its sites by zone, and how it turns those groups
 * into preview directories on disk. Zoning builds small sites as text and reads the groups back;
 * Previews fills a directory tree, lets the document update it and compares what is left. Much of
 * the weight lies on deletion: stale directories must go, while reserved ones, link targets and
 * the document's own surroundings must stay. The PreviewRoots tests check the two path functions
 * without a document.
 */
#include <filesystem>
#include <set>

#include "tests/vantrel/documents/document_fixture.h"
#include "vantrel/foundation/directories.h"

namespace vantrel {
namespace {

class Zoning : public DocumentTest {
protected:
    // For example, site(L"en", {L"z"}) gives a home element of language en that holds one page of
    // zone z. The values are not escaped, so a test can pass a character reference such as the tab
    // in a&#9;.
    static std::wstring site(std::wstring_view lang, std::initializer_list<std::wstring_view> zones = {}) {
        std::wstring text = concat(L"<home xml:lang='", lang, L"'>");
        for (const std::wstring_view zone : zones) text += concat(L"<page zone='", zone, L"'/>");
        return text + L"</home>";
    }

    std::wstring zones() const { return joined(stringsOf(get(doc, &IQorDocument::getZones))); }
    Ptr<IStringList> langList(const Bstr& zone) const {
        return get(doc, &IQorDocument::getLangsForZone, zone);
    }
    std::wstring langs(const Bstr& zone) const { return joined(stringsOf(langList(zone))); }

    void moveSiteToEnd(const Bstr& lang) const {
        // Appending a node that is already in the tree moves it. The document does not notice this
        // by itself, so the two calls after it are needed before the zones are looked at again.
        root().append(get(doc, &IQorDocument::getSite, lang));
        touch(doc);
        call(doc, &IQorDocument::markZonesChange);
    }
};

TEST_F(Zoning, SitesAreTheChildrenWithALanguageOrElseTheRoot) {
    // Only the two home elements count: the qor:x element has a language but is no site, and
    // noLanguage has none.
    open(L"<qor:x xml:lang='it'/><noLanguage/>" + site(L"FR") + site(L"en"));
    const Ptr<IObjectList> sites = get(doc, &IQorDocument::getSites);
    EXPECT_EQ(itemsOf(sites).size(), 2U);
    EXPECT_EQ(get(doc, &IQorDocument::getFirstLang), L"FR");
    // The case of a language matters here, unlike that of a zone.
    EXPECT_FALSE(get(doc, &IQorDocument::getSite, Bstr(L"fr")));

    // Takes out the FR site. The old first language is still answered until touch() makes the
    // document look again.
    find(L"home").detach();
    EXPECT_EQ(get(doc, &IQorDocument::getFirstLang), L"FR");
    touch(doc);
    EXPECT_EQ(get(doc, &IQorDocument::getFirstLang), L"en");
    // The list fetched at the start is live and now shows the one site that is left.
    EXPECT_EQ(itemsOf(sites).size(), 1U);

    open(L"<noLanguage/>");
    EXPECT_FALSE(get(doc, &IQorDocument::getFirstSite));
    EXPECT_EQ(zones(), L"");

    // With a page as the root there is no child to be a site, so the root stands in for one and is
    // given the language fr.
    doc = loadDocument(L"<page/>");
    EXPECT_EQ(joined(stringsOf(get(doc, &IQorDocument::getLangs))), L"fr");
    EXPECT_EQ(root().attribute(L"xml:lang"), L"fr");
}

TEST_F(Zoning, GroupsTheLanguagesUnderTheNamesThatTheHostAccepts) {
    host.on(L"isValidZoneName", [](const Arguments& name) { return name[0].toString() != L"Bad"; });
    // Bad is refused, so fr appears under default only. Europe, europe and EUROPE are one zone,
    // and its two sites give en twice, once for each site and not once for each spelling.
    open(site(L"fr", {L"Bad"}) + site(L"en", {L"Europe", L"europe"}) +
         L"<home xml:lang='en' zone='EUROPE'/>");
    EXPECT_EQ(zones(), L"default europe");
    EXPECT_EQ(langs(L"default"), L"fr en en");
    EXPECT_EQ(langs(L"EUROPE"), L"en en");
    EXPECT_FALSE(langList(L"bad"));
    EXPECT_TRUE(get(doc, &IQorDocument::getFirstLangForZone, Bstr(L"bad")).isNull());
    // Four zone attributes make four questions, however often the groups were read above.
    EXPECT_EQ(host.callsOf(L"isValidZoneName").size(), 4U);
}

TEST_F(Zoning, IsReplacedOnlyByAChangeThatMatters) {
    open(site(L"fr", {L"z"}) + site(L"en") + site(L"de"));
    const Ptr<IStringList> first = langList(L"default");
    // The order becomes fr de en. The first language is the same, so the very same list is
    // answered, still reading fr en de.
    moveSiteToEnd(L"en");
    EXPECT_EQ(langList(L"default"), first);

    // Now de comes first, which does matter. The failing host call ends the first attempt, and the
    // next one starts afresh and succeeds.
    moveSiteToEnd(L"fr");
    host.failCall(1, E_ABORT);
    EXPECT_FAILS(zones(), E_ABORT);
    EXPECT_EQ(langs(L"default"), L"de en fr");
    // A list handed out earlier is not rewritten when the groups are replaced.
    EXPECT_EQ(joined(stringsOf(first)), L"fr en de");
}

class Previews : public Zoning {
protected:
    bool update(std::wstring_view root = L"p") const {
        return get(doc, &IQorDocument::updateZonesDirectories, directory.path(root));
    }

    void fill(std::initializer_list<std::wstring_view> directories) const {
        // The page makes the directory and later shows whether its content survived.
        for (const std::wstring_view name : directories) directory.write(concat(name, L"/page.html"), "page");
    }

    // Every directory under the root, sorted; one that holds a page is marked with a star.
    std::wstring tree() const {
        namespace fs = std::filesystem;
        std::set<Bstr> names;
        const fs::path top = directory.path(L"p");
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(top)) {
            if (!entry.is_directory()) continue;
            names.insert(entry.path().lexically_relative(top).generic_wstring() +
                         (fs::exists(entry.path() / L"page.html") ? L"*" : L""));
        }
        return joined({names.begin(), names.end()});
    }

    // The standard library spins on a link whose target it has already removed.
    ~Previews() override {
        // Runs before the base classes are destroyed, so the directory is still there while the
        // links in it are removed.
        for (const std::wstring& name : links_) {
            // Null unless running under Wine, since kernel32 exports that function only there.
            if (unixName) {
                runUntil("/bin/rm " + quotedUnixName(name), [&] { return !directory.exists(name); });
            } else {
                RemoveDirectoryW(directory.path(name).c_str());
            }
        }
    }

    void link(const std::wstring& name, const std::wstring& target) {
        links_.push_back(name);
        if (unixName) {
            runUntil("/bin/ln -s " + quotedUnixName(target) + " " + quotedUnixName(name),
                     [&] { return directory.exists(name); });
        } else {
            // The mklink command is built into the command shell, hence the call through it. A
            // junction, unlike a symbolic link, needs no special right.
            _wsystem(concat(L"mklink /J \"", directory.path(name), L"\" \"", directory.path(target), L"\"")
                         .c_str());
        }
    }

private:
    // Under Wine only the system below can make or remove a link, and its programs cannot be waited for.
    static inline const auto unixName = reinterpret_cast<char*(__cdecl*)(const wchar_t*)>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32"), "wine_get_unix_file_name")));

    std::string quotedUnixName(const std::wstring& name) const {
        return std::string("\"") + unixName(directory.path(name).c_str()) + "\"";
    }

    static void runUntil(const std::string& command, const std::function<bool()>& done) {
        WinExec(command.c_str(), SW_HIDE);
        // Polls every 10 ms, at most 3000 times, so for about half a minute, and then returns
        // whether or not the command has done its work.
        for (int waited = 0; !done() && waited < 3000; ++waited) Sleep(10);
    }

    std::vector<std::wstring> links_;
};

TEST_F(Previews, PathsLeaveOutTheDefaultZoneAndFirstLanguages) {
    // The first language is .. for the default zone and fr for europe. Such a language is left out
    // of the path, which is why R alone is the answer for the first case.
    open(site(L"..") + site(L"fr", {L"europe"}) + site(L"en", {L"europe"}));
    const auto pathOf = [&](const Bstr& root, const Bstr& zone, const Bstr& lang) {
        return get(doc, &IQorDocument::getPreviewPath, root, zone, lang);
    };
    EXPECT_EQ(pathOf(L"R", L"default", L".."), L"R");
    // A separator at the end of the root is kept as it is and none is added.
    EXPECT_EQ(pathOf(L"R/", L"default", L"fr"), L"R/fr");
    EXPECT_EQ(pathOf(L"R\\", L"Europe", L"fr"), L"R\\Europe");
    EXPECT_EQ(pathOf(L"", L"europe", L"en"), L"europe\\en");
    // A null zone is not the default zone and a null language is not the first one, so each leaves
    // an empty part between or after the separators.
    EXPECT_EQ(pathOf(L"R", nullptr, L"en"), L"R\\\\en");
    EXPECT_EQ(pathOf(L"R", L"europe", nullptr), L"R\\europe\\");
    for (const wchar_t* name : {L".", L"...", L".. ", L"a/b", L"a\\b", L"c:"}) {
        EXPECT_FAILS(pathOf(L"R", name, L"fr"), E_INVALIDARG);
        EXPECT_FAILS(pathOf(L"R", L"europe", name), E_INVALIDARG);
    }
}

TEST_F(Previews, StaleDirectoriesGoAndAllElseStays) {
    // Wanted are en and DE beside the root, which serves fr, and DE under europe, whose first
    // language is en. So default, fr, old and europe/en are stale.
    open(site(L"fr") + site(L"en", {L"Europe"}) + site(L"DE", {L"europe"}));
    fill({L"p", L"p/default", L"p/fr", L"p/old/deep/deeper", L"p/qor_admin/own", L"p/EN", L"p/EN/QOR_MISC",
          L"p/EN/qor_misc2", L"p/europe", L"p/europe/en", L"p/europe/qor_admin", L"p/europe/qor_icons",
          L"beside"});
    // A read-only file must not keep a stale directory alive.
    SetFileAttributesW(directory.path(L"p/old/deep/deeper/page.html").c_str(), FILE_ATTRIBUTE_READONLY);

    EXPECT_TRUE(update());
    // Reserved names are matched without regard to case and depend on the level: qor_admin stays
    // at the top but goes under europe, and qor_misc2 is not reserved at all. DE has no star
    // because it was newly made.
    EXPECT_EQ(tree(), L"DE EN* EN/QOR_MISC* europe* europe/DE europe/qor_icons* qor_admin qor_admin/own*");
    EXPECT_TRUE(directory.exists(L"p/page.html") && directory.exists(L"beside/page.html"));
}

TEST_F(Previews, ARootIsPreparedOnceForEachZoneMap) {
    open(site(L"fr") + site(L"en") + site(L"de"));
    EXPECT_TRUE(update());
    fill({L"p/old"});
    // The first language stays fr, so the zone map stays too. The root counts as prepared and the
    // stale directory is not even looked for.
    moveSiteToEnd(L"en");
    EXPECT_FALSE(update());
    EXPECT_EQ(tree(), L"de en old*");

    // The order is now de en fr, which makes a new map: old and de go, and fr is made.
    moveSiteToEnd(L"fr");
    EXPECT_TRUE(update());
    EXPECT_EQ(tree(), L"en fr");
    reload();
    fill({L"p/de"});
    EXPECT_FALSE(update());
    EXPECT_EQ(tree(), L"de* en");
}

TEST_F(Previews, ANameThatIsNoDirectoryNameTouchesNothing) {
    fill({L"p/old", L"beside"});
    // Besides separators and wildcards these are a control character, names that end in a dot or a
    // space, and device names with or without an extension.
    for (const wchar_t* name : {L"", L".", L"..", L"../beside", L"a\\b", L"c:", L"*", L"a?", L"a|b", L"a&#9;",
                                L"old.", L"old ", L"NUL", L"com1.x", L"Aux .x"}) {
        SCOPED_TRACE(test::toUtf8(name));
        // Each name is tried as a language after the first and as a zone, because both become
        // directories.
        for (const std::wstring& bad : {site(name), site(L"de", {name})}) {
            open(site(L"fr") + site(L"en") + bad);
            EXPECT_FAILS(update(), E_INVALIDARG);
            // The failure must come before anything is made, so this root must not exist
            // afterwards.
            EXPECT_FAILS(update(L"new"), E_INVALIDARG);
        }
    }
    EXPECT_EQ(tree(), L"old*");
    EXPECT_TRUE(directory.exists(L"beside/page.html") && !directory.exists(L"new"));

    // As the first language .. never becomes a directory name, and console merely begins like a
    // device name, so both are accepted.
    open(site(L"..", {L"console"}));
    EXPECT_TRUE(update());
    EXPECT_EQ(tree(), L"console");
}

TEST_F(Previews, DirectoriesThatShareANameKeepEachOthersContent) {
    // Here be is both a zone and a language of the default zone. Cleaning it as a language
    // directory must not take away nl, which belongs to the zone.
    open(site(L"fr", {L"be"}) + site(L"nl", {L"be"}) + site(L"be") + site(L"qor_album") +
         site(L"\u0420\u0423"));
    // The language qor_album shares its name with a reserved directory, whose photos must stay.
    // The last directory is the lower-case form of the last language and must count as the same
    // one.
    fill({L"p/be/nl", L"p/qor_album/photos", L"p/\u0440\u0443"});
    update();
    EXPECT_EQ(tree(), L"be be/nl* nl qor_album qor_album/photos* \u0440\u0443*");
}

TEST_F(Previews, ALanguageCannotReachAReservedDirectoryByItsShortName) {
    fill({L"p/qor_album/photos"});
    wchar_t shortPath[MAX_PATH];
    ASSERT_TRUE(GetShortPathNameW(directory.path(L"p/qor_album").c_str(), shortPath, MAX_PATH));
    // Uses the short name that the file system gives qor_album as a language. It leads to the same
    // directory, so cleaning under that name would delete the photos.
    open(site(L"fr") + site(std::filesystem::path(shortPath).filename().native()));
    update();
    EXPECT_EQ(tree(), L"qor_album qor_album/photos*");
}

TEST_F(Previews, NothingIsDeletedUnderARootThatHoldsTheDocument) {
    fill({L"p/application", L"p/site/images"});
    link(L"alias", L"p");
    doc = loadDocument(siteXml(site(L"fr") + site(L"en")), L"p/site/home.xml");
    // The document lies in p/site, and these are four ways to name a directory above or around it:
    // plainly, in other case and with a slash at the end, with a step back, and through a link.
    for (const wchar_t* root : {L"p", L"P/Site/", L"p/site/preview/..", L"alias"}) update(root);
    // Missing directories are still made, en and site/en; only the deleting is left out.
    EXPECT_EQ(tree(), L"application* en site site/en site/images*");
}

TEST_F(Previews, ADocumentWhoseFileIsMissingDeletesNothingForThePreviousOne) {
    open(site(L"fr"));
    fill({L"p/en"});
    // The load answers 0 but does not fail. From here on the sites of the earlier document must
    // not decide what is stale; by them, p/en would be.
    ASSERT_EQ(get(doc, &IQorDocument::load, directory.path(L"missing.xml")), 0);
    update();
    EXPECT_EQ(tree(), L"en*");
}

// Not tried through a document: a fault would empty the drive.
TEST(PreviewRoots, TheTopOfADriveIsRecognised) {
    // The path is judged after its steps back are resolved, so C:\a\.. is a top, and so is a share
    // without a directory.
    for (const wchar_t* top :
         {LR"(\)", L"/", LR"(C:\)", LR"(C:\a\..)", LR"(\\server\share)", LR"(\\?\C:\)"}) {
        EXPECT_TRUE(isVolumeRoot(top)) << top;
    }
    for (const wchar_t* below : {LR"(\a)", LR"(C:\a\)", LR"(\\server\share\a)", LR"(\\?\C:\a)"}) {
        EXPECT_FALSE(isVolumeRoot(below)) << below;
    }
}

// Those that a current directory completes are tried through a script.
TEST(PreviewRoots, BeginWithTheirDriveOrShare) {
    for (const wchar_t* full :
         {LR"(C:\)", LR"(z:\a)", L"C:/a", LR"(\\server\share)", L"//server/share/a", LR"(\\?\C:\a)",
          LR"(\\.\C:\)", LR"(\\?\UNC\server\share)", LR"(\\?\unc\s\share\a)"}) {
        EXPECT_TRUE(isFullPath(full)) << full;
    }
    // C:a depends on the current directory of the drive and \a on the current drive. A server
    // without a share is incomplete, and a pipe has neither drive nor share.
    for (const wchar_t* partial :
         {L"", L"a", LR"(..\a)", LR"(\)", LR"(\a)", L"/a", L"C:", L"C:a", L"1:\\a", L" C:\\a", LR"(\\)",
          LR"(\\server)", LR"(\\server\)", LR"(\\\a\b)", LR"(\\?\)", LR"(\\?\C:)", LR"(\\?\C:a)",
          LR"(\\?\UNC\server)", LR"(\\.\pipe\a)"}) {
        EXPECT_FALSE(isFullPath(partial)) << partial;
    }
}

TEST_F(Previews, NothingIsDeletedThroughALink) {
    open(site(L"fr") + site(L"en"));
    fill({L"p/old", L"precious", L"precious/inner"});
    // The link is met in three roles: as a stale directory, deep inside one, and in the place of a
    // wanted one.
    for (const wchar_t* name : {L"p/stale", L"p/old/nested", L"p/en"}) {
        link(name, L"precious");
        // Makes sure that the link really leads to the target, as the test would prove nothing
        // otherwise.
        ASSERT_TRUE(directory.exists(concat(name, L"/inner")));
    }
    update();
    // Shows that the cleaning did run, so that the untouched target means something.
    EXPECT_FALSE(directory.exists(L"p/old/page.html"));
    EXPECT_TRUE(directory.exists(L"precious/page.html") && directory.exists(L"precious/inner/page.html"));
}

TEST_F(Previews, ARootThatCannotBeMadeFailsAndIsTriedAgain) {
    open(site(L"fr", {L"blocked"}) + site(L"en", {L"blocked"}));
    // The root is an existing file here. In the next case its parent is missing, and only the last
    // directory of a root is ever made.
    EXPECT_FAILS(update(L"site.xml"), HRESULT_FROM_WIN32(ERROR_DIRECTORY));
    EXPECT_FAILS(update(L"later/p"), HRESULT_FROM_WIN32(ERROR_PATH_NOT_FOUND));
    EXPECT_FAILS(get(doc, &IQorDocument::updateZonesDirectories, Bstr()), E_INVALIDARG);
    // Also makes the parents, so the root that failed above can now be prepared. The file takes
    // the place of the zone directory, which does not fail the update or keep en from being made.
    directory.write(L"later/p/blocked", "a file in the way");
    EXPECT_TRUE(update(L"later/p"));
    EXPECT_TRUE(directory.exists(L"later/p/en"));
}

}  // namespace
}  // namespace vantrel
