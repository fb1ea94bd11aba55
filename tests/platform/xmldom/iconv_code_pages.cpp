// Natively the core's code pages are converted by the C library, as the COM face has Windows convert them.
#include <iconv.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "platform/xmldom/core/encoding.h"
#include "tests/platform/xmldom/iconv_code_pages.h"

namespace xmldom {
namespace {

class Conversion {
public:
    Conversion(const std::string& to, const std::string& from)
        : handle_(iconv_open(to.c_str(), from.c_str())) {}
    Conversion(const Conversion&) = delete;
    Conversion& operator=(const Conversion&) = delete;
    ~Conversion() {
        if (*this) iconv_close(handle_);
    }
    explicit operator bool() const { return handle_ != reinterpret_cast<iconv_t>(-1); }

    // Converts as much as it can; false when it stops at bytes that mean nothing.
    bool run(std::string_view& in, std::string& out) {
        char buffer[256];
        while (!in.empty()) {
            char* from = const_cast<char*>(in.data());
            size_t left = in.size();
            char* to = buffer;
            size_t room = sizeof buffer;
            const size_t result = iconv(handle_, &from, &left, &to, &room);
            out.append(buffer, to - buffer);
            in.remove_prefix(in.size() - left);
            if (result == static_cast<size_t>(-1) && errno != E2BIG) return false;
        }
        // A stateful encoding returns to its initial state.
        char* to = buffer;
        size_t room = sizeof buffer;
        iconv(handle_, nullptr, nullptr, &to, &room);
        out.append(buffer, to - buffer);
        return true;
    }

private:
    iconv_t handle_;
};

constexpr const char* utf16 = "UTF-16LE";

// The Windows code page by its number where the C library knows it, since a name can stand for another table
// there: its Shift_JIS reads 0x5C as the yen sign, and code page 932 as the backslash.
std::string nameOf(const Encoding& encoding) {
    const std::string number = "CP" + std::to_string(encoding.codePage);
    const iconv_t known = iconv_open(utf16, number.c_str());
    if (known == reinterpret_cast<iconv_t>(-1)) return {encoding.name.begin(), encoding.name.end()};
    iconv_close(known);
    return number;
}

std::string_view bytesOf(StringView text) {
    return {reinterpret_cast<const char*>(text.data()), 2 * text.size()};
}

String textOf(const std::string& bytes) {
    String text(bytes.size() / 2, u'\0');
    std::memcpy(text.data(), bytes.data(), 2 * text.size());
    return text;
}

class IconvCodePages final : public CodePages {
public:
    bool supports(const Encoding& encoding) const override {
        return static_cast<bool>(Conversion(utf16, nameOf(encoding)));
    }

    String decode(const Encoding& encoding, std::string_view bytes) const override {
        Conversion conversion(utf16, nameOf(encoding));
        std::string out;
        while (!conversion.run(bytes, out)) {
            out += "\xFF\xFF";
            bytes.remove_prefix(1);
        }
        return textOf(out);
    }

    bool canEncode(const Encoding& encoding, char32_t c) const override {
        String character;
        appendCodePoint(character, c);
        std::string_view in = bytesOf(character);
        std::string out;
        return Conversion(nameOf(encoding), utf16).run(in, out);
    }

    std::string encode(const Encoding& encoding, StringView text) const override {
        std::string_view in = bytesOf(text);
        std::string out;
        if (!Conversion(nameOf(encoding), utf16).run(in, out)) throw std::logic_error("unencodable");
        return out;
    }
};

}  // namespace

void useIconvCodePages() {
    static const IconvCodePages iconvCodePages;
    [[maybe_unused]] static const bool used = (useCodePages(iconvCodePages), true);
}

}  // namespace xmldom
