// Keeps other processes from writing a document's file.
#pragma once

#include "vantrel/foundation/files.h"

namespace vantrel {

class FileLock {
public:
    bool held() const { return handle_ != nullptr; }
    // The lock was given up or could not be had. One that nobody asked for is neither held nor lost.
    bool lost() const { return lost_; }

    // False when the file is missing, read-only or open for writing elsewhere.
    bool take(const std::wstring& path) {
        if (!handle_) handle_ = openForWriting(path);
        lost_ = !handle_;
        return held();
    }

    void release() noexcept {
        handle_.reset();
        lost_ = true;
    }

private:
    FileHandle handle_;
    bool lost_ = false;
};

}  // namespace vantrel
