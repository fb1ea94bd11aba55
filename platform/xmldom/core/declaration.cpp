/*
 * Reads the XML declaration in two steps: skip() finds and passes it, and read() checks its data.
 * The parts are views into the scanned text, not copies.
 */
#include "platform/xmldom/core/declaration.h"

#include <algorithm>

namespace xmldom {
namespace {

template <typename Predicate>
StringView readPart(Scanner& in, StringView name, Predicate isValid) {
    // An absent part is empty and moves nothing, so the caller can go on to the next one.
    if (!in.skip(name)) return {};
    in.expectEquals();
    const StringView value = in.literal();
    if (!isValid(value)) in.fail(u"The " + String(name) + u" in the XML declaration is not valid.");
    if (!in.atEnd()) in.expectSpace();
    return value;
}

bool isEncodingName(StringView name) {
    // isLocalName() refuses empty text, which front() and max() could not take.
    return isLocalName(name) && name.front() != u'_' && std::ranges::max(name) < 0x80;
}

}  // namespace

XmlDeclaration XmlDeclaration::read(Scanner data) {
    XmlDeclaration parts;
    data.skipSpace();
    parts.version = readPart(data, u"version", [](StringView value) { return value == u"1.0"; });
    parts.encoding = readPart(data, u"encoding", isEncodingName);
    parts.standalone =
        readPart(data, u"standalone", [](StringView value) { return value == u"yes" || value == u"no"; });
    // Parts are tried in one fixed order, so one that is misplaced, repeated or unknown is left
    // over here.
    if (parts.version.empty() || !data.atEnd()) data.fail(u"The XML declaration is malformed.");
    return parts;
}

std::optional<StringView> XmlDeclaration::skip(Scanner& in) {
    // Works on a copy, so `in` stays put when this is another instruction, such as
    // "<?xml-stylesheet".
    Scanner ahead = in;
    if (!ahead.skip(u"<?xml") || !ahead.skipSpace()) return std::nullopt;
    in = ahead;
    return in.until(u"?>");
}

}  // namespace xmldom
