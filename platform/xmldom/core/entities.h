#pragma once

#include <map>
#include <optional>

#include "platform/xmldom/core/scanner.h"

namespace xmldom {

// The entities of one document, and the bound on what they may expand to.
class Entities {
public:
    enum class Kind { general, parameter };

    // An external entity has no text. The first declaration of a name holds.
    void declare(Kind kind, StringView name, std::optional<String> text);
    bool isExternal(Kind kind, StringView name) const;

    // Reads the reference behind an ampersand. A character goes to `out`; the text of a declared entity goes
    // to `read`, as a Scanner.
    template <typename Read>
    void readReference(Scanner& in, String& out, Read read) {
        if (const auto name = readCharacterOrName(in, out)) expand(in, Kind::general, *name, read);
    }

    template <typename Read>
    void expand(const Scanner& in, Kind kind, StringView name, Read read) {
        Scanner text = in.nested(open(in, kind, name));
        read(text);
        --depth_;
    }

    // Reads a quoted value and appends it, expanded and normalized.
    void readAttributeValue(Scanner& in, String& out);

    // Accounts for characters that the document gains without spelling them out.
    void charge(const Scanner& in, size_t length);

private:
    using Table = std::map<String, std::optional<String>, std::less<>>;

    static std::optional<StringView> readCharacterOrName(Scanner& in, String& out);
    StringView open(const Scanner& in, Kind kind, StringView name);
    void appendAttributeText(Scanner& in, String& out);

    std::map<Kind, Table> tables_{{Kind::general, {}}, {Kind::parameter, {}}};
    size_t expanded_ = 0;
    int depth_ = 0;
};

}  // namespace xmldom
