// Work that can wait for as long as nobody outside this module is able to look.
#pragma once

#include <functional>

namespace com {

// Runs an action once: at the end of the scope, or as soon as code that we have called out to is about to
// be given an object as a result. Code that only reads strings and numbers does not set it off.
// A failure of the action is dropped.
class [[nodiscard]] Deferral {
public:
    explicit Deferral(std::function<void()> action);
    Deferral(const Deferral&) = delete;
    Deferral& operator=(const Deferral&) = delete;
    ~Deferral() { settle(); }

    bool pending() const noexcept { return static_cast<bool>(action_); }

    // For the library: it marks each call out, and reports each object that a method answers.
    class [[nodiscard]] CallOut {
    public:
        CallOut() noexcept;
        CallOut(const CallOut&) = delete;
        CallOut& operator=(const CallOut&) = delete;
        ~CallOut();

    private:
        Deferral* const interrupted_;
    };
    static void beforeHandOver() noexcept;
    static bool anyPending() noexcept;

private:
    void settle() noexcept;

    std::function<void()> action_;
    int callsOut_ = 0;
};

}  // namespace com
