#pragma once

#include <deque>
#include <functional>

namespace htmlengine {

// Stands for the message loop: what MSHTML posts to itself happens only after the current call has returned.
class TaskQueue {
public:
    void post(std::function<void()> task) { tasks_.push_back(std::move(task)); }

    // Also runs the tasks that these post.
    void run() {
        while (!tasks_.empty()) {
            const std::function<void()> task = std::move(tasks_.front());
            tasks_.pop_front();
            task();
        }
    }

private:
    std::deque<std::function<void()>> tasks_;
};

}  // namespace htmlengine
