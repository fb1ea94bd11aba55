/*
 * Starts the running test program again, filtered to the current test, and holds the constructor
 * back until that copy signals a named event. The argument and the event's name travel in
 * environment variables, which the new process inherits when it is created and reads through
 * argument() and ready(). The first process waits for the event and for the process itself, so a
 * copy that ends early is noticed at once.
 */
#include "tests/vantrel/documents/second_process.h"

#include <array>

#include "tests/support/testing.h"

namespace vantrel {
namespace {

constexpr const wchar_t* argumentVariable = L"SECOND_PROCESS_ARGUMENT";
constexpr const wchar_t* eventVariable = L"SECOND_PROCESS_READY";
// In milliseconds, so two minutes. It bounds the wait for the signal, the wait after a kill and
// the second process's own sleep.
constexpr DWORD patience = 120'000;

std::optional<std::wstring> variable(const wchar_t* name) {
    std::array<wchar_t, 1024> value;
    if (!GetEnvironmentVariableW(name, value.data(), value.size())) return std::nullopt;
    return value.data();
}

// Sets a variable for as long as the result lives.
auto withVariable(const wchar_t* name, const std::wstring& value) {
    const std::optional<std::wstring> old = variable(name);
    SetEnvironmentVariableW(name, value.c_str());
    // A null value deletes the variable, which is how one that was not set before becomes unset
    // again.
    return com::Finally([=] { SetEnvironmentVariableW(name, old ? old->c_str() : nullptr); });
}

FileHandle startCurrentTest() {
    std::array<wchar_t, 1024> program;
    GetModuleFileNameW(nullptr, program.data(), program.size());
    const testing::TestInfo& current = *testing::UnitTest::GetInstance()->current_test_info();
    const std::string name = std::string(current.test_suite_name()) + "." + current.name();
    // The program's path is passed separately, so the word "second" only fills the place of
    // argv[0], which the test library does not read as an option.
    std::wstring command = L"second --gtest_brief=1 --gtest_filter=" + std::wstring(name.begin(), name.end());

    STARTUPINFOW startup{.cb = sizeof startup};
    PROCESS_INFORMATION started;
    if (!CreateProcessW(program.data(), command.data(), nullptr, nullptr, FALSE, DETACHED_PROCESS, nullptr,
                        nullptr, &startup, &started)) {
        com::failWithLastError();
    }
    CloseHandle(started.hThread);
    return FileHandle(started.hProcess);
}

}  // namespace

SecondProcess::SecondProcess(const std::wstring& argument) {
    // A name of its own, so that no signal of an earlier process is taken for this one's.
    static int started = 0;
    const std::wstring eventName =
        L"SecondProcess" + std::to_wstring(++started) + L"Of" + std::to_wstring(GetCurrentProcessId());
    // Made before the process starts, since ready() can only open an event that exists.
    const FileHandle isReady(CreateEventW(nullptr, FALSE, FALSE, eventName.c_str()));
    const auto passedArgument = withVariable(argumentVariable, argument);
    const auto passedEvent = withVariable(eventVariable, eventName);
    const auto passedScratch = withVariable(L"TMP", scratch_.path());
    process_ = startCurrentTest();

    // The event comes first, so WAIT_OBJECT_0 means ready even if the process has ended too. An
    // early end or a timeout leads to the kill and the failure below.
    const HANDLE outcomes[] = {isReady.get(), process_.get()};
    if (WaitForMultipleObjects(2, outcomes, FALSE, patience) == WAIT_OBJECT_0) return;
    kill();
    com::fail(E_FAIL);
}

void SecondProcess::kill() {
    TerminateProcess(process_.get(), 1);
    // Termination is only requested by the call above; this waits until the process is really
    // gone.
    WaitForSingleObject(process_.get(), patience);
}

std::optional<std::wstring> SecondProcess::argument() { return variable(argumentVariable); }

void SecondProcess::ready() {
    SetEvent(FileHandle(OpenEventW(EVENT_MODIFY_STATE, FALSE, variable(eventVariable)->c_str())).get());
}

void SecondProcess::readyAndWait() {
    ready();
    Sleep(patience);
    // Ends the process here, so that the rest of the test never runs in the second one.
    ExitProcess(1);
}

}  // namespace vantrel
