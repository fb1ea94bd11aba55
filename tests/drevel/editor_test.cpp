/*
 * Checks the life of the editor behavior: when it gains and loses its document, what its members
 * answer in between, and when it fires its events. A page is built, loaded and then driven through
 * htmlengine::User or through the COM interface. Finishing the parse and settling the page are
 * separate steps, and several tests depend on the state between or before them. The last tests
 * cover the timing of status events and handlers that tear the editor down.
 */
#include "tests/support/testing.h"

#include "tests/drevel/support/editor_page.h"
#include "tests/support/trial.h"
#include "tests/support/type_library.h"

namespace drevel::test {
namespace {

using ::test::describe;

com::Ptr<IHTMLElement> bodyOf(const EditorPage& page) {
    return com::get(page.document(), &IHTMLDocument2::get_body);
}

htmlengine::Selection wholeBody(const EditorPage& page) {
    return {html::Range::contentOf(*page.document()->markup().find(u"body"))};
}

TEST(Editor, ShowsAnEditableDocumentOfItsOwn) {
    EditorPage page;
    EXPECT_THAT(
        page.element.site().registeredEvents(),
        testing::ElementsAre(L"onStatusChange", L"onContentChange", L"onNeedNewLinkValue", L"onPasteLink"));
    // The notification is accepted but brings no document yet; that takes the end of parsing and a
    // settled page.
    EXPECT_OK(page.element.behavior()->Notify(BEHAVIOREVENT_DOCUMENTREADY, nullptr));
    EXPECT_FALSE(page.document());

    page.element.finishParsing();
    page.page.settle();
    EXPECT_TRUE(com::sameObject(com::get(page.editor, &IHTMLEditor::get_DOM), page.document()));
    EXPECT_TRUE(page.element.site().defaults().tabStop);
    EXPECT_FALSE(page.element.site().defaults().viewMasterTab);
    EXPECT_FALSE(page.document()->detectsUrls());
    EXPECT_EQ(describe(com::get(bodyOf(page), &IHTMLElement::getAttribute, L"hideFocus", 0)), L"\"true\"");

    page.user().type(L"a");
    EXPECT_EQ(page.html(), "a");
    EXPECT_TRUE(com::sameObject(com::get(page.document(), &IHTMLDocument2::get_activeElement), bodyOf(page)));
}

TEST(Editor, DoesNothingWithoutADocument) {
    EditorPage page;
    // Run before there is a document and again after detaching, as both states must answer alike.
    const auto expectIdle = [&] {
        EXPECT_FALSE(com::get(page.editor, &IHTMLEditor::get_DOM));
        EXPECT_FALSE(page.execute(L"Bold"));
        EXPECT_FALSE(com::get(page.editor, &IHTMLEditor::queryCommandState, L"Bold"));
        EXPECT_EQ(describe(com::get(page.editor, &IHTMLEditor::queryCommandValue, L"Style")), L"false");
        // The missing document is reported before the null argument, hence E_UNEXPECTED and not
        // E_POINTER.
        EXPECT_HR(page.editor->put_DocumentHTML(nullptr), E_UNEXPECTED);
    };
    expectIdle();
    page.load("[text]");
    EXPECT_OK(page.element.detach());
    expectIdle();
    // Keys that arrive after detaching must be left unhandled and must cause no events.
    EXPECT_FALSE(page.user().press({VK_RETURN}));
    page.user().type(L"x");
    EXPECT_EQ(page.takeEvents(), L"");
}

TEST(Editor, ReportsMisuse) {
    EditorPage page;
    EXPECT_HR(page.element.behavior()->Init(nullptr), E_INVALIDARG);
    EXPECT_HR(page.editor->get_disabled(nullptr), E_POINTER);
    EXPECT_HR(page.editor->get_DOM(nullptr), E_POINTER);
    EXPECT_HR(page.editor->execCommand(nullptr, VARIANT_FALSE, {}, nullptr), E_POINTER);
    EXPECT_HR(page.editor->queryCommandValue(nullptr, nullptr), E_POINTER);
    // The page is not settled afterwards on purpose: detaching now finds a document that has not
    // been connected yet.
    page.element.finishParsing();
    EXPECT_HR(page.element.detach(), CONNECT_E_NOCONNECTION) << "the document was not complete yet";
}

TEST(Editor, SurvivesNullPointersInEveryMemberAndState) {
    com::Ptr<ITypeLib> library;
    com::check(LoadRegTypeLib(LIBID_DREVELLib, 1, 0, 0x409, library.put()));
    // Members come from the registered type library, so one that is added there is tested without
    // a new line here. The count below then has to be raised.
    const auto members = ::test::classesOf(library).at(0).members;
    ASSERT_EQ(members.size(), 8U);
    // Fills the arguments that are not null in a given mask. "Style" is a real command name, so
    // calls get past the check of the name.
    const auto plausible = [](const auto&, const ::test::Parameter& parameter) {
        return parameter.type == VT_BOOL ? com::Variant(false) : com::Variant(L"Style");
    };

    for (const std::wstring_view state : {L"new", L"loaded", L"detached"}) {
        for (const ::test::Member& member : members) {
            for (const ::test::NullMask nulls : nullMasksOf(member)) {
                const ::test::Trial trial(
                    com::concat(state, L" ", member.name, L" ", std::to_wstring(nulls)));
                // A fresh page for every call, since a call may change the editor's state for the
                // next.
                EditorPage page;
                if (state != L"new") page.load("[text]");
                if (state == L"detached") com::check(page.element.detach());
                // Other errors are fine; what counts is that the call returns and that the member
                // is implemented.
                EXPECT_NE(callMember(page.editor, member, plausible, nulls).code, E_NOTIMPL);
                // Lets delayed work run while the trial is still current.
                page.page.settle();
            }
        }
    }
    ::test::expectStandardInterfacesRefuseNull(EditorPage().editor);
}

// VARIANT_TRUE is -1, so 1 is a different value and enables the editor again. Disabling comes
// before the first load here, which shows that the setting is kept and applied to the document
// that arrives later. The second page shows that it belongs to one editor.
TEST(Editor, IsDisabledByExactlyVariantTrue) {
    EditorPage page;
    const EditorPage other("");
    EXPECT_OK(page.editor->put_disabled(VARIANT_TRUE));
    page.load("");
    EXPECT_EQ(com::get(page.editor, &IHTMLEditor::get_disabled), VARIANT_TRUE);
    EXPECT_EQ(com::get(bodyOf(page), &IHTMLElement3::get_contentEditable), L"false");
    EXPECT_TRUE(other.document()->isEditable());

    EXPECT_OK(page.editor->put_disabled(1));
    EXPECT_EQ(com::get(page.editor, &IHTMLEditor::get_disabled), VARIANT_FALSE);
    EXPECT_TRUE(page.document()->isEditable());
}

// Another load and a repeated "complete" must not hook up the key handling twice: Return would
// then insert two breaks and report two changes.
TEST(Editor, AttachesOnceHoweverOftenTheDocumentCompletes) {
    EditorPage page("old");
    page.load("");
    EXPECT_EQ(page.html(), "");
    page.load("a|b");
    page.document()->setReadyState(L"complete");
    page.user().keyDown({VK_RETURN});
    EXPECT_EQ(page.html(), "a<br>b");
    EXPECT_EQ(page.takeEvents(), L"onContentChange");
}

TEST(Editor, LetsGoOfContentThatIsUnloaded) {
    const EditorPage page("old");
    com::call(page.editor, &IHTMLEditor::put_DocumentHTML, L"new");
    // The first press comes too early and is not handled. The second one is, so the editor has
    // attached to the new content in between.
    EXPECT_FALSE(page.user().keyDown({VK_RETURN})) << "the new content is still loading";
    EXPECT_TRUE(page.user().keyDown({VK_RETURN}));
}

TEST(Editor, AnswersScriptByName) {
    const EditorPage page("[text]");
    const com::Ptr<IDispatch> script = page.editor;
    EXPECT_EQ(describe(com::invoke(script, L"execCommand", L"Bold")), L"true");
    com::Variant number(7);
    VARIANT variable{};
    // A variant that points at another one, as script passes a variable. The command has to follow
    // it to the 7, which the class style7 proves.
    variable.vt = VT_BYREF | VT_VARIANT;
    variable.pvarVal = &number;
    EXPECT_EQ(describe(com::invoke(script, L"execCommand", L"Style", false, variable)), L"true");
    EXPECT_EQ(page.html(), R"(<strong><span class="style7">text</span></strong>)");
    com::putProperty(script, L"disabled", true);
    EXPECT_EQ(describe(com::invoke(script, L"queryCommandEnabled", L"Bold")), L"false");
}

// Selection changes during a key stroke or a click are held back and give one event when the key
// or button comes up.
TEST(Status, WaitsForTheEndOfAKeyStrokeOrClick) {
    EditorPage page("te|xt");
    const htmlengine::User user = page.user();
    const htmlengine::Selection caret = page.document()->selection();
    user.select(wholeBody(page));
    EXPECT_EQ(page.takeEvents(), L"onStatusChange");

    user.keyDown({VK_RIGHT});
    user.select(caret);
    // The selection ends where it was before the key went down, and the event is still fired on
    // release.
    user.select(wholeBody(page));
    EXPECT_EQ(page.takeEvents(), L"");
    user.keyUp({VK_RIGHT});
    EXPECT_EQ(page.takeEvents(), L"onStatusChange");

    user.mouseDown();
    user.select(caret);
    EXPECT_EQ(page.takeEvents(), L"");
    user.mouseUp();
    EXPECT_EQ(page.takeEvents(), L"onStatusChange");

    // The caret is already there, so a click that changes nothing stays silent.
    user.click(caret);
    EXPECT_EQ(page.takeEvents(), L"");
}

// The first letter replaces the selection and leaves a caret, which gives the one status change.
// The second letter only changes content, so its event stands alone at the end.
TEST(Status, NoticesTypingOverASelection) {
    EditorPage page("[text]");
    page.user().type(L"ab");
    EXPECT_EQ(page.markedHtml(), "ab|");
    EXPECT_EQ(page.takeEvents(), L"onContentChange onStatusChange onContentChange");
}

// The content is a selected link with bold text, so the keys have something to act on. Whichever
// event the handler waits for, the editor must finish the key stroke without its document and
// without the page's reference to it.
TEST(Editor, SurvivesBeingDetachedAndReleasedByAnyHandler) {
    for (const wchar_t* event : {L"onStatusChange", L"onContentChange", L"onNeedNewLinkValue"}) {
        for (const LONG key : {LONG{'L'}, LONG{VK_SPACE}}) {
            EditorPage page("[<a href=x><b>text</b></a>]");
            page.on(event, [&](const EventObject&) {
                // The page gives up its own reference before it detaches, so the editor loses both
                // in the middle of its own call.
                page.editor = nullptr;
                page.element.detach();
            });
            EXPECT_TRUE(page.user().press({key, true}));
            EXPECT_THAT(page.html(), testing::HasSubstr("text"));
        }
    }
}

}  // namespace
}  // namespace drevel::test
