/*
 * Creates the Drevel COM classes by name and checks them from outside, the way a host would. The
 * Factory tests call the created object directly: looking up behaviors, keeping a site, being
 * aggregated. The Server tests compare the registry and the type library with expected strings, so
 * the server must be registered before they run. The last two destroy an EditorPage in an inner
 * scope while a pointer outlives it, then ask whether the server may unload.
 */
#include "tests/support/testing.h"

#include "tests/drevel/support/editor_page.h"
#include "tests/support/servers.h"

namespace drevel::test {
namespace {

using ::test::canUnloadNow;
using ::test::registryValue;

com::Ptr<IUnknown> newFactory() { return com::createInstance<IUnknown>(L"Drevel.Factory"); }

com::Ptr<IElementBehavior> find(const com::Ptr<IUnknown>& factory, const com::Bstr& name) {
    return com::get(factory, &IElementBehaviorFactory::FindBehavior, name, nullptr, nullptr);
}

std::wstring classKey(const std::wstring& name) {
    return L"CLSID\\" + registryValue(L"Drevel." + name + L".1\\CLSID");
}

class Outer final : public com::Object<Outer, IUnknown> {};

TEST(Factory, MakesANewEditorForExactlyItsName) {
    const auto factory = newFactory();
    // Both results live until the end of the statement, so two different objects cannot share an
    // address by reuse.
    EXPECT_NE(find(factory, L"editor"), find(factory, L"editor"));
    // Wrong case, a trailing space, an empty name and a null one must all miss. The cast keeps the
    // list's element type deducible, which a bare nullptr would not.
    for (const com::Bstr name : {L"Editor", L"editor ", L"", static_cast<const wchar_t*>(nullptr)}) {
        EXPECT_FAILS(find(factory, name), E_FAIL);
    }
    EXPECT_FAILS(
        com::call(factory, &IElementNamespaceFactoryCallback::Resolve, nullptr, nullptr, nullptr, nullptr),
        E_FAIL);
    // The type library names IDispatch as this class's first interface, yet the object does not
    // answer to it.
    EXPECT_FALSE(com::tryAs<IDispatch>(factory));
}

TEST(Factory, KeepsItsSite) {
    const auto factory = com::as<IObjectWithSite>(newFactory());
    const auto site = com::as<IUnknown>(com::make<Outer>());
    // Starts out non-null, so the check below proves that a failing GetSite clears the caller's
    // pointer.
    void* stale = site.get();
    EXPECT_HR(factory->GetSite(IID_IUnknown, &stale), E_FAIL);
    EXPECT_EQ(stale, nullptr);
    EXPECT_HR(factory->GetSite(IID_IUnknown, nullptr), E_POINTER);

    EXPECT_OK(factory->SetSite(site.get()));
    com::Ptr<IUnknown> kept;
    EXPECT_OK(factory->GetSite(IID_IUnknown, kept.putVoid()));
    EXPECT_EQ(kept, site);
    // Outer implements IUnknown alone, so asking the stored site for another interface must pass
    // on its refusal.
    EXPECT_HR(factory->GetSite(IID_IDispatch, kept.putVoid()), E_NOINTERFACE);
}

TEST(Factory, CanBeAggregated) {
    const auto outer = com::as<IUnknown>(com::make<Outer>());
    com::Ptr<IUnknown> inner;
    // COM lets an aggregated object be created only when IID_IUnknown is requested.
    EXPECT_OK(
        CoCreateInstance(CLSID_Factory, outer.get(), CLSCTX_INPROC_SERVER, IID_IUnknown, inner.putVoid()));
    // Interfaces other than the inner IUnknown must delegate to the outer object, so their
    // identity is the outer's.
    EXPECT_TRUE(com::sameObject(com::as<IElementBehaviorFactory>(inner), outer));
}

TEST(Server, RegistersBothClassesButCreatesOnlyTheFactory) {
    EXPECT_FAILS(com::createInstance<IUnknown>(L"Drevel.HTMLEditor"), CLASS_E_CLASSNOTAVAILABLE);
    const std::wstring editor = classKey(L"HTMLEditor");
    const std::wstring factory = classKey(L"Factory");
    EXPECT_EQ(registryValue(editor), L"HTMLEditor Class");
    EXPECT_EQ(registryValue(editor + L"\\InprocServer32", L"ThreadingModel"), L"Apartment");
    EXPECT_EQ(registryValue(L"Drevel.HTMLEditor\\CurVer"), L"Drevel.HTMLEditor.1");
    EXPECT_EQ(registryValue(factory), L"Factory Class");
    EXPECT_EQ(registryValue(factory + L"\\InprocServer32", L"ThreadingModel"), L"both");
    EXPECT_EQ(registryValue(factory + L"\\TypeLib"), L"(none)");
}

TEST(Server, DescribesItsClassesInTheTypeLibrary) {
    com::Ptr<ITypeLib> library;
    com::check(LoadRegTypeLib(LIBID_DREVELLib, 1, 0, 0x409, library.put()));
    // Follows the editor's TypeLib value to the library's own key, so a mismatch between the two
    // registrations shows up here.
    EXPECT_NE(registryValue(L"TypeLib\\" + registryValue(classKey(L"HTMLEditor") + L"\\TypeLib") +
                            L"\\1.0\\409\\win32"),
              L"(none)");

    std::vector<std::wstring> types;
    for (UINT index = 0; index < library->GetTypeInfoCount(); ++index) {
        // Index 0 is the base of an interface, but the first listed interface of a class.
        const auto type = com::get(library, &ITypeLib::GetTypeInfo, index);
        const auto first =
            com::get(type, &ITypeInfo::GetRefTypeInfo, com::get(type, &ITypeInfo::GetRefTypeOfImplType, 0));
        com::Bstr help;
        com::Bstr firstName;
        com::call(type, &ITypeInfo::GetDocumentation, MEMBERID_NIL, nullptr, help.put(), nullptr, nullptr);
        com::call(first, &ITypeInfo::GetDocumentation, MEMBERID_NIL, firstName.put(), nullptr, nullptr,
                  nullptr);
        types.push_back(com::concat(help, L": ", firstName));
    }
    EXPECT_THAT(types, testing::ElementsAre(L"IHTMLEditor Interface: IDispatch",
                                            L"HTMLEditor Class: IHTMLEditor", L"Factory Class: IDispatch"));
}

TEST(Server, StaysLoadedUntilTheLastEditorIsDetachedAndReleased) {
    com::Ptr<IHTMLEditor> editor;
    com::Ptr<htmlengine::Document> document;
    {
        const EditorPage page("text");
        editor = page.editor;
        document = page.document();
    }
    EXPECT_HR(canUnloadNow(L"Drevel"), S_FALSE);
    // The document is still alive here, so it must not keep a reference to the detached editor.
    editor = nullptr;
    EXPECT_OK(canUnloadNow(L"Drevel")) << "the document still holds the editor";
}

TEST(Server, CanUnloadAlsoWhenTheDesignerCannotBeRemoved) {
    com::Ptr<htmlengine::Document> document;
    {
        EditorPage page("text");
        document = page.document();
        // Taking the designer out by hand makes the removal during detach fail; that failure must
        // not leave a reference behind.
        EXPECT_OK(document->editServices().RemoveDesigner(com::as<IHTMLEditDesigner>(page.editor).get()));
        EXPECT_HR(page.element.detach(), E_INVALIDARG) << "what removing the designer again answered";
    }
    EXPECT_OK(canUnloadNow(L"Drevel"));
}

}  // namespace
}  // namespace drevel::test
