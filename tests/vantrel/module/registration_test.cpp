/*
 * Checks what the server writes to the registry and when its DLL leaves the process. The first
 * test looks at the entries for one class and the type library, the second follows the module
 * through creation and release of a single object.
 */
#include "tests/support/testing.h"

#include "tests/support/servers.h"
#include "vantrel/foundation/interfaces.h"

namespace vantrel {
namespace {

using test::registryValue;

TEST(Registration, UnregisteringRemovesAllOfOursAndNothingElse) {
    test::expectUnregistersCleanly(L"Vantrel", LIBID_VANTRELLib, 45 * 3 + 94 + 9 + 1);
    // This is the DOM's own IXMLDOMNode, whose type library entry must not have been taken over.
    const std::wstring domLibrary = L"Interface\\{2933BF80-7B36-11D2-B20E-00C04F983E60}\\TypeLib";
    EXPECT_FALSE(registryValue(domLibrary).ends_with(L"-6D83-4A86-B279-0EA6DFB51558}"));

    // The class id comes from the ProgID, so the keys below also prove that the two are linked.
    const std::wstring classKey = L"CLSID\\" + registryValue(L"Vantrel.ObjectSet.1\\CLSID");
    EXPECT_EQ(registryValue(L"Vantrel.ObjectSet\\CurVer"), L"Vantrel.ObjectSet.1");
    EXPECT_EQ(registryValue(classKey + L"\\InprocServer32"), test::serverPath(L"Vantrel"));
    EXPECT_EQ(registryValue(classKey + L"\\InprocServer32", L"ThreadingModel"), L"Apartment");
    Ptr<ITypeLib> library;
    EXPECT_OK(LoadRegTypeLib(LIBID_VANTRELLib, 1, 0, LOCALE_SYSTEM_DEFAULT, library.put()));
}

TEST(Registration, ServerUnloadsAfterTheLastRelease) {
    Ptr<IDispatch> set = com::createInstance<IDispatch>(L"Vantrel.ObjectSet");
    EXPECT_EQ(com::getProperty(set, L"Count").toLong(), 0);
    EXPECT_FAILS(com::createInstance<IDispatch>(L"Vantrel.ObjectList"), CLASS_E_CLASSNOTAVAILABLE);
    // A delay of 0 asks for unloading at once. The set is still alive, so the DLL must stay.
    CoFreeUnusedLibrariesEx(0, 0);
    EXPECT_TRUE(GetModuleHandleW(L"Vantrel.dll"));
    // The last reference has to go before the second call, which may then unload the DLL.
    set = nullptr;
    CoFreeUnusedLibrariesEx(0, 0);
    EXPECT_FALSE(GetModuleHandleW(L"Vantrel.dll"));
}

}  // namespace
}  // namespace vantrel
