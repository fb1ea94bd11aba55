/*
 * Exercises saving, locking and reloading on real files, also when writes fail, another process
 * has the lock or a saving process is killed. Trouble comes from interceptions that replace a
 * Win32 function while they are in scope, from host event handlers, and from a second process that
 * runs the same test with the file's path as its argument. A test with a second process therefore
 * begins with the part that the child plays, which the first process passes by. The tests then
 * compare the file's bytes, the entries in its directory, the lock and the document's flags. Two
 * derived fixtures start from a locked document with unsaved edits.
 */
#include <filesystem>
#include <set>

#include "tests/support/interception.h"
#include "tests/vantrel/documents/document_fixture.h"
#include "tests/vantrel/documents/second_process.h"
#include "vantrel/documents/dom.h"
#include "vantrel/foundation/directories.h"

namespace vantrel {
namespace {

using testing::UnorderedElementsAre;

class Saving : public DocumentTest {
protected:
    std::wstring path() const { return directory.path(L"site.xml"); }
    std::string file() const { return directory.read(L"site.xml"); }
    bool lock() const { return get(doc, &IQorDocument::lockFile); }
    long locked() const { return get(doc, &IQorDocument::get_locked); }
    // Probes the lock by opening the file for writing. The handle closes within the expression, so
    // the probe does not get in the way of a later save.
    bool othersCanWrite() const { return openForWriting(path()) != nullptr; }
    // Counts whatever lies directly in the directory, so a temporary that a save leaves behind
    // shows as one entry too many.
    long fileCount() const {
        return std::distance(std::filesystem::directory_iterator(directory.path()), {});
    }

    // Sets the modified flag along with the change, so that a test can see a good save clear it
    // and a failed one keep it.
    void edit() const {
        root().setAttribute(L"title", L"edited");
        call(doc, &IQorDocument::put_modified, 1);
    }

    // As another program would, and surely at another time.
    void changeFile(std::wstring_view attributes) const {
        writeFile(L"site.xml", siteXml(L"", attributes));
        // The high half alone gives a date in 2009, far from the time of the write just made, so
        // the change shows even if both writes fall within one tick of the clock.
        const FILETIME longAgo{.dwHighDateTime = 30'000'000};
        SetFileTime(openForWriting(path()).get(), nullptr, nullptr, &longAgo);
    }

    // In the second process: has the file as a locked document until it is killed.
    void playLockHolder() {
        const std::optional<std::wstring> shared = SecondProcess::argument();
        if (!shared) return;
        doc = newDocument();
        // Readiness is reported after the lock is held; otherwise the first process could go on
        // and take the lock itself.
        require(get(doc, &IQorDocument::load, *shared) && lock(), E_FAIL);
        SecondProcess::readyAndWait();
    }

    // In the second process: is killed while it saves an edit of the file, after its first write.
    bool playStuckSaver() {
        const std::optional<std::wstring> shared = SecondProcess::argument();
        if (!shared) return false;
        doc = newDocument();
        get(doc, &IQorDocument::load, *shared);
        edit();
        // The real write comes first, so the kill finds bytes on the disk but a save that is not
        // finished. The result counts as a failed write should the wait ever end.
        const test::Interception stuck(WriteFile, [](auto real, auto... rest) {
            real(rest...);
            SecondProcess::readyAndWait();
            return FALSE;
        });
        save();
        return true;
    }

    // What the file holds at each write and rename that the save makes: what a kill then would leave.
    template <class Save>
    std::set<std::string> seenDuring(const std::wstring& name, const Save& save) const {
        // A set keeps one copy of equal contents, so a save that swaps the file whole gives two
        // entries, the old bytes and the new, however many looks are taken.
        std::set<std::string> seen;
        const auto look = [&] { seen.insert(directory.exists(name) ? directory.read(name) : "no file"); };
        const test::Interception writes(WriteFile,
                                        [&](auto real, auto file, auto bytes, DWORD size, auto... rest) {
                                            // Looks before the write and then lets at most 16
                                            // bytes through. A save must go on after such short
                                            // writes, and one that wrote straight into the file
                                            // would show many partial contents.
                                            look();
                                            return real(file, bytes, std::min<DWORD>(size, 16), rest...);
                                        });
        const test::Interception swaps(ReplaceFileW, [&](auto real, auto replaced, auto... rest) {
            // It sets the old file aside before it renames the new one.
            const std::wstring aside = directory.path(L"aside");
            // If the replaced file is the one being watched, the look that follows adds "no file"
            // to the set. The file is then put back, as the real call needs it.
            EXPECT_TRUE(MoveFileW(replaced, aside.c_str()));
            look();
            MoveFileW(aside.c_str(), replaced);
            return real(replaced, rest...);
        });
        save();
        look();
        return seen;
    }
};

TEST_F(Saving, WritesTheDomWithItsCountersAndNextBuild) {
    open(L"<a/>", L"build='7'");
    edit();
    get(doc, &IQorDocument::getElementGID, create(L"unused"));

    EXPECT_EQ(save(), 1);
    // The build goes from 7 to 8 in the file and, below, in the document too. A document without a
    // build attribute does not get one, as the end of the test shows.
    EXPECT_THAT(file(), AllOf(HasSubstr("edited"), HasSubstr("build=\"8\""), HasSubstr("maxid=\"00000005\""),
                              HasSubstr("maxgid=\"0002\"")));
    EXPECT_EQ(get(doc, &IQorDocument::get_build), 8);
    EXPECT_EQ(get(doc, &IQorDocument::get_modified), 0);
    EXPECT_EQ(locked(), 0);
    EXPECT_EQ(fileCount(), 1);

    // The file must hold the same bytes as the DOM's own save, so the counters and the build are
    // in the DOM and not just in the file.
    call(get(doc, &IQorDocument::get_Object), &IXMLDOMDocument::save, directory.path(L"bare.xml"));
    EXPECT_EQ(file(), directory.read(L"bare.xml"));

    open(L"");
    save();
    EXPECT_THAT(file(), Not(HasSubstr("build")));
}

TEST_F(Saving, AccentedTextInANonLatinDirectoryComesBackUnchanged) {
    // The %41 must stay as it is and not turn into an A, and the slash makes the first part a
    // directory.
    const std::wstring name = L"\u0441\u0430\u0439\u0442 \u65E5\u672C%41/\u03B1.xml";
    const std::wstring body = L"<p t='\u00E9t\u00E9'> d\u00E9j\u00E0 &#x20AC;\n</p>";
    const std::wstring latin = L"<?xml version='1.0' encoding='ISO-8859-1'?>" + siteXml(body);
    // Narrowing each wide character to one byte is right for ISO-8859-1, since the text has none
    // above 0xFF: the euro sign is written as a character reference.
    for (const std::string& bytes : {test::toUtf8(siteXml(body)), std::string(latin.begin(), latin.end())}) {
        doc = newDocument();
        ASSERT_EQ(get(doc, &IQorDocument::load, directory.write(name, bytes)), 1);
        ASSERT_EQ(save(), 1);
        const std::string saved = directory.read(name);

        reload();
        EXPECT_EQ(find(L"p").attribute(L"t"), L"\u00E9t\u00E9");
        EXPECT_EQ(find(L"p").text(), L" d\u00E9j\u00E0 \u20AC\n");
        // Saving what was just read back must give the same bytes, whichever encoding the file
        // began with.
        save();
        EXPECT_EQ(directory.read(name), saved);
    }
}

TEST_F(Saving, TheLockKeepsWritersOutAndOutlastsASave) {
    open(L"");
    EXPECT_TRUE(lock());
    EXPECT_TRUE(lock());
    edit();
    EXPECT_EQ(save(), 1);
    // The save has put new content in place, and still the lock covers the file under that name.
    EXPECT_FALSE(othersCanWrite());
    EXPECT_EQ(locked(), 0);

    call(doc, &IQorDocument::unlockFile);
    EXPECT_TRUE(othersCanWrite());
    // Giving up the lock makes the document itself count as locked. The reload below clears that,
    // and also lets go of a lock that was taken again.
    EXPECT_EQ(locked(), 1);

    EXPECT_TRUE(lock());
    reload();
    EXPECT_TRUE(othersCanWrite());
    EXPECT_EQ(locked(), 0);
}

TEST_F(Saving, LockedAlsoTellsOfProtectionAndOfAReadOnlyFile) {
    open(L"");
    // VARIANT_TRUE is -1, and a plain 1 does not switch the protection on.
    call(doc, &IQorDocument::put_canNotBeModified, VARIANT_BOOL{1});
    EXPECT_EQ(locked(), 0);
    call(doc, &IQorDocument::put_canNotBeModified, true);
    EXPECT_EQ(locked(), 1);

    SetFileAttributesW(path().c_str(), FILE_ATTRIBUTE_READONLY);
    reload();
    // The file can be written again before the check, so the 1 below tells what the reload found
    // and not the present attribute.
    SetFileAttributesW(path().c_str(), FILE_ATTRIBUTE_NORMAL);
    EXPECT_FALSE(get(doc, &IQorDocument::get_canNotBeModified));
    EXPECT_EQ(locked(), 1);
}

TEST_F(Saving, LockingAChangedFileReadsItFirst) {
    open(L"");
    changeFile(L"title='theirs'");
    // The first call reads the changed file and reports failure, so the caller learns that its
    // content is new. The second finds nothing changed and takes the lock.
    EXPECT_FALSE(lock());
    EXPECT_EQ(root().attribute(L"title"), L"theirs");
    EXPECT_EQ(locked(), 1);
    EXPECT_TRUE(lock());
}

TEST_F(Saving, AsksTheHostWhileAnotherProcessHoldsTheLock) {
    playLockHolder();
    open(L"");
    const std::string original = file();
    SecondProcess holder(path());
    EXPECT_FALSE(lock());
    EXPECT_EQ(locked(), 1);
    reload();
    edit();

    // With no handler to ask for a retry, the save gives up with 0 and not with an error, and the
    // edits stay marked as unsaved.
    EXPECT_EQ(save(), 0);
    EXPECT_EQ(file(), original);
    EXPECT_EQ(get(doc, &IQorDocument::get_modified), 1);

    int asked = 0;
    host.onEvent(L"onCantSaveDocument", [&](const Ptr<IDispatch>& event) {
        EXPECT_TRUE(com::sameObject(com::getProperty(event, L"document").toObject(), doc));
        // The first two retries still meet the lock. The third comes after the kill and succeeds,
        // so asked stays at 3. A fourth question would be answered with no, which keeps a broken
        // save from asking forever.
        if (++asked == 3) holder.kill();
        com::putProperty(event, L"retry", asked <= 3);
    });
    EXPECT_EQ(save(), 1);
    EXPECT_EQ(asked, 3);
    EXPECT_THAT(file(), HasSubstr("edited"));
}

TEST_F(Saving, AKilledProcessLeavesAWholeFile) {
    // The child saves over and over and reports after each success. It leaves the loop when a save
    // fails, so finding it still running below means that none did.
    if (const std::optional<std::wstring> shared = SecondProcess::argument()) {
        doc = newDocument();
        get(doc, &IQorDocument::load, *shared);
        while (save()) SecondProcess::ready();
        return;
    }
    std::wstring pages;
    constexpr std::size_t pageCount = 20;
    for (std::size_t page = 0; page < pageCount; ++page) pages += L"<page/>";
    open(pages, L"build='1'");

    // A small file is saved in a moment, so the kills fall all over the save.
    for (int round = 0; round < 20; ++round) {
        const long build = get(doc, &IQorDocument::get_build);
        SecondProcess saver(path());
        // The delay grows from 0 to 19 milliseconds, which moves the kill to other points of a
        // save.
        Sleep(round);
        ASSERT_TRUE(saver.running()) << "a save failed";
        saver.kill();
        ASSERT_EQ(doc->reload(), S_OK)
            << "round " << round << (directory.exists(L"site.xml") ? "" : ": no file");
        ASSERT_EQ(root().select(L"page").size(), pageCount);
        // The child must have finished at least one save in this round, or the kill would have
        // proved nothing.
        ASSERT_GT(get(doc, &IQorDocument::get_build), build);
    }
}

TEST_F(Saving, ASaveRemovesWhatAKilledOneLeftBesideTheFile) {
    if (playStuckSaver()) return;
    open(L"<page/>");
    // The child stops after its first write and is killed at once, which leaves the document and
    // one unfinished temporary.
    SecondProcess(path()).kill();
    ASSERT_EQ(fileCount(), 2);
    // Has the form of a temporary, but for a file named other, so the save of site.xml must not
    // touch it.
    const FileHandle elsewhere = openFile(directory.path(L"~other-0.tmp"), GENERIC_WRITE, CREATE_NEW);

    edit();
    EXPECT_EQ(save(), 1);
    EXPECT_EQ(fileCount(), 2);
    EXPECT_TRUE(directory.exists(L"~other-0.tmp"));
    EXPECT_THAT(file(), HasSubstr("edited"));
}

// Names that a checksum of theirs would not tell apart.
TEST_F(Saving, WhatAKilledSaveLeftStaysUntilASaveOfThatFile) {
    if (playStuckSaver()) return;
    doc = loadDocument(siteXml(L"<page/>"), L"page190.xml");
    // The child opens the file by its name in capitals. The leftover must still be found when
    // page190.xml is saved below.
    SecondProcess(directory.path(L"PAGE190.XML")).kill();
    ASSERT_EQ(fileCount(), 2);

    doc = loadDocument(siteXml(L"<page/>"), L"page109.xml");
    edit();
    EXPECT_EQ(save(), 1);
    // Both documents and the leftover of page190.xml, which the save of page109.xml has let be.
    EXPECT_EQ(fileCount(), 3);

    doc = newDocument();
    get(doc, &IQorDocument::load, directory.path(L"page190.xml"));
    edit();
    EXPECT_EQ(save(), 1);
    EXPECT_EQ(fileCount(), 2);
    EXPECT_THAT(directory.read(L"page190.xml"), HasSubstr("edited"));
}

// Past MAX_PATH; and a name that leaves a temporary's name no room, which the file system would not take.
TEST_F(Saving, LongPathsAndTheLongestNamesAreSaved) {
    const std::wstring deep = std::wstring(120, L'd') + L"\\" + std::wstring(120, L'e');
    // The second name has 251 + 4 = 255 units, the most that one path component can have.
    for (const auto& [folder, name] : {std::pair(deep, std::wstring(L"site.xml")),
                                       std::pair(std::wstring(L"f"), std::wstring(251, L'n') + L".xml")}) {
        const std::wstring file = folder + L"\\" + name;
        doc = newDocument();
        ASSERT_EQ(get(doc, &IQorDocument::load, directory.write(file, test::toUtf8(siteXml(L"<page/>")))), 1);
        edit();
        EXPECT_EQ(save(), 1) << file.size();
        EXPECT_THAT(directory.read(file), HasSubstr("edited"));
        // Listing the folder shows that no temporary is left beside the file.
        EXPECT_THAT(filesOf(literalPath(directory.path(folder)), L"*"), ElementsAre(name));
    }
}

// Whatever the name, the file is swapped whole, with no moment without it. Under Wine a name takes at most
// 255 bytes of UTF-8, so the last two have room for a temporary of their whole name by units only.
TEST_F(Saving, EveryNameIsSwappedWhole) {
    const std::wstring supplementary = L"\U0001F600";
    // A temporary such as ~s.xml-0.tmp is 7 units longer than the name. With 244 letters the name
    // has 248 units and the temporary just fits in 255; with 245 letters it is one too long.
    const std::wstring names[] = {L"s.xml",
                                  std::wstring(244, L'n') + L".xml",
                                  std::wstring(245, L'n') + L".xml",
                                  std::wstring(251, L'n') + L".xml",
                                  std::wstring(82, L'\u65E5') + L".xml",
                                  L"a" +
                                      [&] {
                                          std::wstring pairs;
                                          // Each of these takes two units and four bytes, so the
                                          // name has 129 units but 253 bytes. The leading a puts
                                          // the pairs at odd offsets, where cutting the name after
                                          // an even number of units would split one.
                                          for (int i = 0; i < 62; ++i) pairs += supplementary;
                                          return pairs;
                                      }() +
                                      L".xml"};
    for (std::size_t index = 0; index < std::size(names); ++index) {
        const std::wstring folder = L"f" + std::to_wstring(index);
        const std::wstring file = folder + L"\\" + names[index];
        doc = newDocument();
        ASSERT_EQ(get(doc, &IQorDocument::load, directory.write(file, test::toUtf8(siteXml(L"<page/>")))), 1);
        const std::string original = directory.read(file);
        edit();
        const std::set<std::string> seen =
            seenDuring(file, [&] { EXPECT_EQ(save(), 1) << names[index].size(); });
        // Any half-written content, or a moment without the file, would be a third element and
        // fail the match.
        EXPECT_THAT(seen, UnorderedElementsAre(original, bytesOf(get(doc, &IQorDocument::get_Object))))
            << names[index].size();
        EXPECT_THAT(filesOf(literalPath(directory.path(folder)), L"*"), ElementsAre(names[index]));
    }
}

TEST_F(Saving, AKilledSaveOfTheLongestNameLeavesTheFileWhole) {
    if (playStuckSaver()) return;
    const std::wstring name = std::wstring(251, L'n') + L".xml";
    doc = loadDocument(siteXml(L"<page/>"), name);
    const std::string original = directory.read(name);
    SecondProcess(directory.path(name)).kill();
    // The child had already written when it was killed, so unchanged bytes here mean that the
    // write went to another file.
    EXPECT_EQ(directory.read(name), original);
    EXPECT_EQ(doc->reload(), S_OK);
    EXPECT_EQ(root().select(L"page").size(), 1U);
}

// A leftover of a long name tells of no file for sure, so no save removes it: not one of a name that shares
// all but its last letter, nor one of a name that the long one begins with, nor one of the file itself.
TEST_F(Saving, WhatAKilledSaveOfALongNameLeftStays) {
    if (playStuckSaver()) return;
    const std::wstring stem = L"page-" + std::wstring(245, L'1');
    doc = loadDocument(siteXml(L"<page/>"), stem + L"a.xml");
    SecondProcess(directory.path(stem + L"a.xml")).kill();
    std::vector<std::wstring> left = filesOf(directory.path(), L"~*");
    ASSERT_EQ(left.size(), 1);
    const std::wstring leftover = left[0];

    // Takes what stands between the leading tilde and the last one, which is the part of the long
    // name that the leftover keeps. A document with just that name is the likeliest to be mistaken
    // for its owner.
    const std::wstring shorter = leftover.substr(1, leftover.rfind(L'~') - 1);
    for (const std::wstring& other : {stem + L"b.xml", shorter, std::wstring(L"page"), stem + L"a.xml"}) {
        doc = loadDocument(siteXml(L"<page/>"), other);
        edit();
        EXPECT_EQ(save(), 1) << other.size();
        EXPECT_THAT(directory.read(other), HasSubstr("edited"));
        EXPECT_THAT(filesOf(directory.path(), L"~*"), ElementsAre(leftover)) << other.size();
    }
}

TEST_F(Saving, AReaderThatPreventsTheSwapSeesTheFileWrittenInPlace) {
    open(L"<long>" + std::wstring(500, L'x') + L"</long>");
    // Without FILE_SHARE_DELETE this handle keeps the file from being renamed or replaced, while
    // FILE_SHARE_WRITE still lets the save write into it.
    const FileHandle reader(CreateFileW(path().c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                        nullptr, OPEN_EXISTING, 0, nullptr));
    for (const char* change : {"longer", "shorter"}) {
        EXPECT_EQ(save(), 1);
        EXPECT_EQ(file(), bytesOf(get(doc, &IQorDocument::get_Object))) << change;
        // Asks through the handle opened before the save, so it proves that this is still the same
        // file. In the second round the content is shorter, and the old tail must be cut off.
        EXPECT_EQ(GetFileSize(reader.get(), nullptr), file().size());
        EXPECT_EQ(fileCount(), 1);
        find(L"long").removeChildren();
    }
}

TEST_F(Saving, AFailedWriteLeavesTheFileTheLockAndTheGeneratedTrees) {
    open(L"<home xml:lang='fr'/>", L"build='3'");
    const std::string original = file();
    lock();
    // The generated tree hangs below the meta element but does not belong in the file. The save
    // must put it back in its place whether the write fails or not.
    const xml::Element toc = get(doc, &IQorDocument::getToc, Bstr(L"main"), Bstr(L"fr"), false);
    root().setAttribute(L"undeclared:prefix", L"cannot be written");

    // Starts at 1 to show that a failing save resets it. The method is called directly because
    // both the result and the output value are checked.
    long ok = 1;
    EXPECT_TRUE(FAILED(doc->save(&ok)));
    EXPECT_EQ(ok, 0);
    EXPECT_EQ(file(), original);
    EXPECT_EQ(fileCount(), 1);
    EXPECT_FALSE(othersCanWrite());
    EXPECT_TRUE(toc.parent() == meta());

    root().removeAttribute(L"undeclared:prefix");
    EXPECT_EQ(save(), 1);
    // From 3 to 4: the failed save did not use up a build number.
    EXPECT_THAT(file(), AllOf(HasSubstr("build=\"4\""), Not(HasSubstr("tocRoot"))));
    EXPECT_TRUE(toc.parent() == meta());
}

TEST_F(Saving, WhatTheHostLoadsWhileItIsAskedIsNotWrittenOverTheFile) {
    open(L"");
    const std::string original = file();
    // This open handle makes the save fail and ask the host. The handler then frees the file but
    // also loads another one into the document, so a retry would write the wrong content to
    // site.xml.
    FileHandle writer = openForWriting(path());
    host.onEvent(L"onCantSaveDocument", [&](const Ptr<IDispatch>& event) {
        writer.reset();
        get(doc, &IQorDocument::load, writeFile(L"other.xml", L"<other/>"));
        com::putProperty(event, L"retry", true);
    });
    EXPECT_FAILS(save(), E_UNEXPECTED);
    EXPECT_EQ(file(), original);
}

BOOL failWith(DWORD error) {
    SetLastError(error);
    return FALSE;
}

// The document has the lock and unsaved edits that make its file longer, and the file system misbehaves.
class TroubledSave : public Saving {
protected:
    TroubledSave() {
        open(L"<home/>");
        // Read before the edit, as this is what the file must hold again after a failed save.
        original = file();
        lock();
        edit();
    }

    static auto refuseNewFiles() {
        return test::Interception(CreateFileW, [](auto real, auto name, auto access, auto sharing,
                                                  auto security, auto disposition, auto... rest) {
            // Existing files still open, so the lock and writing in place go on working while a
            // new temporary cannot be made.
            if (disposition == OPEN_EXISTING) {
                return real(name, access, sharing, security, disposition, rest...);
            }
            SetLastError(ERROR_ACCESS_DENIED);
            return INVALID_HANDLE_VALUE;
        });
    }

    static auto refuseHardLinks() {
        return test::Interception(CreateHardLinkW, [](auto...) { return failWith(ERROR_INVALID_FUNCTION); });
    }

    // Writes stop after so many bytes.
    static auto limitWrites(DWORD room, DWORD error) {
        return test::Interception(WriteFile,
                                  [=](auto real, auto file, auto bytes, DWORD size, auto... rest) mutable {
                                      if (room == 0) return failWith(error);
                                      size = std::min(size, room);
                                      room -= size;
                                      return real(file, bytes, size, rest...);
                                  });
    }

    // ReplaceFileW gets as far as to take the old file away.
    static auto stopReplacingHalfWay() {
        return test::Interception(ReplaceFileW, [](auto, auto replaced, auto...) {
            DeleteFileW(replaced);
            return failWith(ERROR_UNABLE_TO_MOVE_REPLACEMENT);
        });
    }

    // Affects MoveFileW alone; a rename through MoveFileExW still works.
    static auto refuseMoves() {
        return test::Interception(MoveFileW, [](auto...) { return failWith(ERROR_SHARING_VIOLATION); });
    }

    std::string edited() const { return bytesOf(get(doc, &IQorDocument::get_Object)); }

    void expectSaved() const {
        EXPECT_EQ(save(), 1);
        expectOnlyTheLockedFile(edited());
    }

    // A failed save must pass the system's error on, keep the modified flag and the lock, restore
    // the old content and leave no temporary.
    void expectFailure(DWORD error) const {
        EXPECT_FAILS(save(), HRESULT_FROM_WIN32(error));
        EXPECT_EQ(get(doc, &IQorDocument::get_modified), 1);
        expectOnlyTheLockedFile(original);
    }

    void expectOnlyTheLockedFile(const std::string& content) const {
        EXPECT_EQ(file(), content);
        EXPECT_EQ(fileCount(), 1);
        EXPECT_FALSE(othersCanWrite());
    }

    std::string original;
};

// What a kill at each of these moments would leave; the real kills hit them only by chance.
TEST_F(TroubledSave, TheFileIsWholeAtEveryStep) {
    EXPECT_THAT(seenDuring(L"site.xml", [&] { expectSaved(); }), UnorderedElementsAre(original, edited()));
}

// Another save may take a name between the look and the making: the next number of the file's own form is
// taken, so that a kill leaves what the next save removes.
TEST_F(TroubledSave, ANameTakenMeanwhileIsPassedOver) {
    std::vector<std::wstring> tried;
    const test::Interception taken(CreateFileW, [&](auto real, auto name, auto... rest) {
        // After the name come access, sharing, security and disposition, so index 3 is the
        // disposition. Files opened in another way are not recorded.
        if (std::get<3>(std::tuple(rest...)) != CREATE_NEW) return real(name, rest...);
        tried.push_back(std::filesystem::path(name).filename().native());
        return tried.size() == 1 ? (SetLastError(ERROR_FILE_EXISTS), INVALID_HANDLE_VALUE)
                                 : real(name, rest...);
    });
    const test::Interception linked(CreateHardLinkW, [&](auto real, auto name, auto... rest) {
        tried.push_back(std::filesystem::path(name).filename().native());
        return tried.size() == 3 ? failWith(ERROR_ALREADY_EXISTS) : real(name, rest...);
    });
    expectSaved();
    // The new file is refused number 0 and gets 1. The hard link starts again from the lowest free
    // number, is refused 0 as well, and passes over 1, which the new file has, to reach 2.
    EXPECT_THAT(tried,
                ElementsAre(L"~site.xml-0.tmp", L"~site.xml-1.tmp", L"~site.xml-0.tmp", L"~site.xml-2.tmp"));
}

TEST_F(TroubledSave, AFullDiskLeavesTheFileAsItWas) {
    {
        const auto full = limitWrites(10, ERROR_DISK_FULL);
        expectFailure(ERROR_DISK_FULL);
    }
    {
        // Here the bytes are written and the failure comes with the flush, so a save may not count
        // as done before that. The second half has the same failure when writing in place.
        const test::Interception fullLater(FlushFileBuffers,
                                           [](auto...) { return failWith(ERROR_DISK_FULL); });
        expectFailure(ERROR_DISK_FULL);
        const auto inPlace = refuseNewFiles();
        expectFailure(ERROR_DISK_FULL);
    }
    const auto inPlace = refuseNewFiles();
    {
        // Ten bytes get through and later writes are refused, so the save must be able to bring
        // back the old content without writing any more.
        const auto full = limitWrites(10, ERROR_DISK_FULL);
        expectFailure(ERROR_DISK_FULL);
    }
    expectSaved();
}

TEST_F(TroubledSave, AFileLeftHalfWrittenInPlaceIsNotReadOverTheEdits) {
    const auto inPlace = refuseNewFiles();
    {
        const auto broken = limitWrites(edited().size() - 10, ERROR_NETNAME_DELETED);
        EXPECT_FAILS(save(), HRESULT_FROM_WIN32(ERROR_NETNAME_DELETED));
    }
    // The save broke off in the middle of the file, so its content now differs from what was
    // loaded. Taking the lock must not treat that as another program's change and read it over the
    // unsaved edits.
    EXPECT_EQ(locked(), 0);
    EXPECT_TRUE(lock());
    expectSaved();
    EXPECT_THAT(file(), HasSubstr("edited"));
}

TEST_F(TroubledSave, ASwapThatStopsHalfWayIsFinishedOrUndone) {
    const auto halfWay = stopReplacingHalfWay();
    {
        // With moves refused as well, the save has to fail and leave the original under its name.
        // Once moves work again, the edits get through although ReplaceFileW still fails.
        const auto stuck = refuseMoves();
        expectFailure(ERROR_UNABLE_TO_MOVE_REPLACEMENT);
    }
    expectSaved();
}

TEST_F(TroubledSave, WithoutHardLinksTheOnlyCopyIsNeverDeleted) {
    const auto plainSwap = refuseHardLinks();
    expectSaved();

    const auto halfWay = stopReplacingHalfWay();
    root().setAttribute(L"title", L"second");
    expectSaved();

    // By now the old file is taken away and the new one cannot be moved to its name. The new one
    // is then the last copy of the text, so the save must keep it even though it fails.
    const auto stuck = refuseMoves();
    root().setAttribute(L"title", L"third");
    EXPECT_FAILS(save(), HRESULT_FROM_WIN32(ERROR_UNABLE_TO_MOVE_REPLACEMENT));
    ASSERT_EQ(fileCount(), 1);
    // Reads the one entry left without asking for its name, since it may not be site.xml.
    EXPECT_EQ(directory.read(std::filesystem::directory_iterator(directory.path())->path().native()),
              edited());
}

TEST_F(TroubledSave, ARefusedRenameFallsBackOnTheSwapAndThatOnWritingInPlace) {
    const test::Interception rename(MoveFileExW, [](auto...) { return failWith(ERROR_ACCESS_DENIED); });
    expectSaved();

    const test::Interception swap(ReplaceFileW,
                                  [](auto...) { return failWith(ERROR_UNABLE_TO_REMOVE_REPLACED); });
    root().setAttribute(L"title", L"second");
    expectSaved();
}

// Making a real one takes a privilege.
TEST_F(TroubledSave, ASymbolicLinkStaysAndItsTargetIsReplaced) {
    const std::wstring target = directory.write(L"elsewhere/target.xml", original);
    // Two answers are faked: the document's path claims to be a link, and the final path of a
    // handle is that of the target. The save must then write to the target and leave site.xml
    // alone.
    const test::Interception isLink(GetFileAttributesW, [&](auto real, auto name) {
        return name == path() ? DWORD{FILE_ATTRIBUTE_REPARSE_POINT} : real(name);
    });
    const test::Interception leadsToTarget(GetFinalPathNameByHandleW, [&](auto real, HANDLE, auto... rest) {
        return real(openFile(target, GENERIC_READ, OPEN_EXISTING).get(), rest...);
    });
    EXPECT_EQ(save(), 1);
    EXPECT_EQ(directory.read(L"elsewhere/target.xml"), edited());
    EXPECT_EQ(file(), original);
}

// The document has the lock and unsaved edits, and its save cannot open the file. As nobody can take a locked
// file, the document has a relative path and the current directory moves away.
class BlockedSave : public Saving {
protected:
    BlockedSave() {
        open(L"");
        // The order matters: the relative path must resolve for loading and locking, and stop
        // resolving before a test saves.
        unblock();
        get(doc, &IQorDocument::load, Bstr(L"./site.xml"));
        lock();
        edit();
        block();
    }
    // Leaves the test's directory before the base class is destroyed, as Windows does not remove a
    // process's current directory, and gives later tests the one they expect.
    ~BlockedSave() override { block(); }

    void block() const { std::filesystem::current_path(elsewhere_); }
    void unblock() const { std::filesystem::current_path(directory.path()); }

private:
    // Initialised before the constructor's body runs, so it holds the directory from before the
    // first change.
    const std::filesystem::path elsewhere_ = std::filesystem::current_path();
};

TEST_F(BlockedSave, TakesTheLockAgainWhenTheHostDeclinesOrFails) {
    // The file comes within reach again while the save is asking the host, which is what lets it
    // retake the lock. No handler asks for a retry, so the save returns 0.
    host.during(L"createEventObject", [&] { unblock(); });
    EXPECT_EQ(save(), 0);
    EXPECT_FALSE(othersCanWrite());

    block();
    host.fails(L"fireEvent", E_ABORT);
    // An error from the host ends the save with that same error, but the lock must be back before
    // the caller sees it.
    EXPECT_FAILS(save(), E_ABORT);
    EXPECT_FALSE(othersCanWrite());
    EXPECT_EQ(locked(), 0);
}

TEST_F(BlockedSave, KeepsTheEditsAndNotTheLockWhenTheFileHasChanged) {
    // While the host is asked, another program changes the file. Taking the lock again would
    // normally read the new content, which here would cost the user the edits, so the document
    // keeps them and goes without the lock.
    host.during(L"createEventObject", [&] {
        unblock();
        changeFile(L"title='theirs'");
    });
    EXPECT_EQ(save(), 0);
    EXPECT_EQ(root().attribute(L"title"), L"edited");
    EXPECT_EQ(get(doc, &IQorDocument::get_modified), 1);
    EXPECT_EQ(locked(), 1);
    EXPECT_TRUE(othersCanWrite());
}

}  // namespace
}  // namespace vantrel
