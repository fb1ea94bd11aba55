// The exports of every server; see exports.def.
#include "platform/com/server.h"

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, void* processIsEnding) {
    // At process end the other threads are already gone, perhaps halfway through a change, so
    // cleanup runs only when the DLL alone is unloaded.
    if (reason == DLL_PROCESS_DETACH && !processIsEnding) com::module::unload();
    return TRUE;
}

STDAPI DllGetClassObject(REFCLSID clsid, REFIID id, void** out) {
    return com::guard([&] {
        com::require(out, E_POINTER);
        *out = nullptr;
        return com::getClassObject(com::server(), clsid)->QueryInterface(id, out);
    });
}

// S_OK allows COM to unload the DLL, so it must wait until the last lock is gone.
STDAPI DllCanUnloadNow() { return com::module::lockCount() == 0 ? S_OK : S_FALSE; }

STDAPI DllRegisterServer() {
    return com::guard([] { com::registerServer(com::server()); });
}

STDAPI DllUnregisterServer() {
    return com::guard([] { com::unregisterServer(com::server()); });
}
