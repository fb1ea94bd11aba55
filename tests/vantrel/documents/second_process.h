// Runs the current test once more in a process of its own, where it plays the other party:
//
//     if (const auto path = SecondProcess::argument()) { ...; SecondProcess::readyAndWait(); }
#pragma once

#include "tests/support/temp_directory.h"
#include "vantrel/foundation/files.h"

namespace vantrel {

class SecondProcess {
public:
    // Returns once the other process has said that it is ready.
    explicit SecondProcess(const std::wstring& argument);
    ~SecondProcess() { kill(); }

    bool running() const { return WaitForSingleObject(process_.get(), 0) == WAIT_TIMEOUT; }
    void kill();

    // Nothing in the first process.
    static std::optional<std::wstring> argument();
    static void ready();
    static void readyAndWait();

private:
    // For the second process's temporary files, which it never gets to remove.
    test::TempDirectory scratch_;
    FileHandle process_;
};

}  // namespace vantrel
