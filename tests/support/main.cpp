#include "tests/support/testing.h"

#include <tlhelp32.h>

#include "tests/support/checked_heap.h"

namespace {

bool isSystemModule(std::wstring_view path) {
    wchar_t windows[MAX_PATH];
    const UINT length = GetWindowsDirectoryW(windows, MAX_PATH);
    return _wcsnicmp(path.data(), windows, length) == 0;
}

void expectServersIdle() {
    const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPMODULE, 0);
    const com::Finally close([&] { CloseHandle(snapshot); });
    MODULEENTRY32W entry{.dwSize = sizeof entry};
    for (BOOL found = Module32FirstW(snapshot, &entry); found; found = Module32NextW(snapshot, &entry)) {
        void* canUnload = reinterpret_cast<void*>(GetProcAddress(entry.hModule, "DllCanUnloadNow"));
        if (!canUnload || isSystemModule(entry.szExePath)) continue;
        EXPECT_OK(reinterpret_cast<LPFNCANUNLOADNOW>(canUnload)())
            << "COM objects left alive in " << test::toUtf8(entry.szModule);
    }
}

class LeakCheck : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override {
        EXPECT_EQ(com::module::lockCount(), 0) << "COM objects left alive";
        expectServersIdle();
        checked_heap::verify();
    }
};

// Names the place of a crash; look it up with i686-w64-mingw32-addr2line -fCe <module>.
LONG WINAPI reportCrash(EXCEPTION_POINTERS* crash) {
    std::fprintf(stderr, "crash: exception %08lX at %p\n", crash->ExceptionRecord->ExceptionCode,
                 crash->ExceptionRecord->ExceptionAddress);
    std::fflush(nullptr);
    TerminateProcess(GetCurrentProcess(), 3);
    return EXCEPTION_EXECUTE_HANDLER;
}

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new LeakCheck);
    SetUnhandledExceptionFilter(reportCrash);
    if (FAILED(OleInitialize(nullptr))) return 1;
    const int result = RUN_ALL_TESTS();
    OleUninitialize();
    return result;
}
