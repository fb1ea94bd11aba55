// The owning BSTR. A null string stays distinct from an empty one.
#pragma once

#include <compare>
#include <string>
#include <string_view>
#include <utility>

#include "platform/com/error.h"

namespace com {

// The text of a string argument up to its first NUL; null reads as empty.
inline std::wstring_view view(const wchar_t* text) noexcept { return text ? text : L""; }

class Bstr {
public:
    Bstr() noexcept = default;
    Bstr(std::nullptr_t) noexcept {}
    // Copies up to the first NUL; null stays null.
    Bstr(const wchar_t* text) : text_(text ? allocate(text) : nullptr) {}
    Bstr(std::wstring_view text) : text_(allocate(text)) {}
    Bstr(const std::wstring& text) : text_(allocate(text)) {}
    Bstr(const Bstr& other) : text_(other.text_ ? allocate(other.view()) : nullptr) {}
    Bstr(Bstr&& other) noexcept : text_(other.detach()) {}
    ~Bstr() {
        if (text_) SysFreeString(text_);
    }

    Bstr& operator=(Bstr other) noexcept {
        std::swap(text_, other.text_);
        return *this;
    }

    static Bstr attach(BSTR text) noexcept {
        Bstr result;
        result.text_ = text;
        return result;
    }
    [[nodiscard]] BSTR detach() noexcept { return std::exchange(text_, nullptr); }

    // The address to pass as an out parameter.
    BSTR* put() noexcept {
        *this = nullptr;
        return &text_;
    }

    BSTR get() const noexcept { return text_; }
    bool isNull() const noexcept { return !text_; }
    bool empty() const noexcept { return view().empty(); }

    // As text, null reads as empty.
    std::wstring_view view() const noexcept { return {text_ ? text_ : L"", SysStringLen(text_)}; }
    std::wstring str() const { return std::wstring(view()); }
    operator std::wstring_view() const noexcept { return view(); }

    // Ordinal order, with null before every other string: the order of all string-keyed maps.
    std::strong_ordering operator<=>(const Bstr& other) const noexcept {
        if (!text_ || !other.text_) return other.isNull() <=> isNull();
        return view() <=> other.view();
    }
    bool operator==(const Bstr& other) const noexcept {
        return isNull() == other.isNull() && view() == other.view();
    }

    // Against plain text only the characters count, so null equals L"".
    bool operator==(std::wstring_view text) const noexcept { return view() == text; }
    bool operator==(const std::wstring& text) const noexcept { return view() == text; }
    bool operator==(const wchar_t* text) const noexcept { return view() == com::view(text); }

private:
    static BSTR allocate(std::wstring_view text) {
        BSTR copy = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
        require(copy, E_OUTOFMEMORY);
        return copy;
    }

    BSTR text_ = nullptr;
};

// Joins any mix of strings, views and Bstrs.
template <class... Pieces>
std::wstring concat(const Pieces&... pieces) {
    std::wstring text;
    const auto append = [&]<class Piece>(const Piece& piece) {
        if constexpr (std::is_pointer_v<Piece>) {
            text += view(piece);
        } else {
            text += piece;
        }
    };
    (append(pieces), ...);
    return text;
}

}  // namespace com
