#pragma once

#include <exception>
#include <utility>

#include "platform/xmldom/core/characters.h"

namespace xmldom {

// A refused operation, or a fault in a text that is being read.
class Error : public std::exception {
public:
    explicit Error(String reason, size_t offset = 0) : reason_(std::move(reason)), offset_(offset) {}

    const char* what() const noexcept override { return "XML error"; }
    const String& reason() const { return reason_; }
    // Where in the text the fault is.
    size_t offset() const { return offset_; }

private:
    String reason_;
    size_t offset_;
};

inline void require(bool condition, const char16_t* reason) {
    if (!condition) throw Error(reason);
}

inline String quoted(StringView text) { return u'\'' + String(text) + u'\''; }

}  // namespace xmldom
