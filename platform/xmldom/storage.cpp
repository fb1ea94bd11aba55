/*
 * Loads documents from files, streams and other DOM documents, and saves them to files and
 * streams. loadFrom() and saveTo() pick the route by what the variant holds, and files are handled
 * as streams once they are open. Content is held in memory as a whole between the stream and the
 * core's parser or writer.
 */
#include "platform/xmldom/storage.h"

#include <shlwapi.h>

#include "platform/xmldom/core/editing.h"
#include "platform/xmldom/core/parser.h"
#include "platform/xmldom/core/writer.h"

namespace xmldom {
namespace {

// Not every stream answers for its base interface.
com::Ptr<ISequentialStream> streamIn(const com::Variant& value) {
    if (com::Ptr<IStream> stream = value.tryObject<IStream>()) return stream;
    com::Ptr<ISequentialStream> sequential = value.tryObject<ISequentialStream>();
    // A value that is neither kind of stream ends here, as the callers have tried the other kinds
    // before.
    com::require(sequential, E_INVALIDARG);
    return sequential;
}

std::wstring pathOf(const com::Bstr& location) {
    com::require(!location.empty(), E_INVALIDARG);
    std::wstring path(location.view().size() + MAX_PATH, L'\0');
    // Goes in as the room in the buffer and comes back as the length of the path, by which the
    // result is cut.
    DWORD length = path.size();
    if (PathCreateFromUrlW(location.get(), path.data(), &length, 0) != S_OK) return location.str();
    return path.substr(0, length);
}

std::string readAll(const com::Ptr<ISequentialStream>& stream) {
    constexpr ULONG blockSize = 64 * 1024;
    std::string bytes;
    // A short read does not end the loop, only a read of nothing does. Reads of 65,536, 100 and 0
    // bytes leave 65,636, because the buffer is cut back to what arrived after each one.
    for (ULONG count = blockSize; count > 0;) {
        const size_t size = bytes.size();
        bytes.resize(size + blockSize);
        count = com::get(stream, &ISequentialStream::Read, bytes.data() + size, blockSize);
        bytes.resize(size + count);
    }
    return bytes;
}

void writeAll(const com::Ptr<ISequentialStream>& stream, std::string_view bytes) {
    while (!bytes.empty()) {
        const ULONG count = com::get(stream, &ISequentialStream::Write, bytes.data(), bytes.size());
        // A stream may take less than it was offered, and the loop then sends the rest. A count of
        // zero would repeat for ever, and one above the size would break remove_prefix().
        com::require(count > 0 && count <= bytes.size(), STG_E_MEDIUMFULL);
        bytes.remove_prefix(count);
    }
}

String markupOf(const com::Ptr<IXMLDOMDocument>& document) {
    // A document of this implementation is written straight from its node; another one is asked
    // for its xml property.
    if (const auto* ours = com::implementation<NodeHolder>(document)) return toXmlWithEncoding(*ours->held);
    return String(fromWide(com::get(document, &IXMLDOMNode::get_xml)));
}

bool loadFile(Document& document, const com::Bstr& location) {
    com::Ptr<IStream> file;
    if (SHCreateStreamOnFileW(pathOf(location).c_str(), STGM_READ | STGM_SHARE_DENY_NONE, file.put()) ==
        S_OK) {
        loadBytes(document, readAll(file));
    } else {
        // A file that cannot be opened still empties the document, so old content does not stand
        // beside the new report.
        removeChildren(document);
        document.lastLoad = {.outcome = LoadReport::Outcome::unreadable,
                             .reason = u"The file cannot be opened."};
    }
    // Has to come last, because the failure branch replaces the whole report and would wipe the
    // URL.
    document.lastLoad.url = fromWide(location);
    return document.lastLoad.outcome == LoadReport::Outcome::loaded;
}

}  // namespace

bool loadFrom(Document& document, const com::Variant& source) {
    // The order matters for objects that are several things at once: one that is both a document
    // and a stream is read as a document.
    if (const auto location = source.optionalString()) return loadFile(document, *location);
    // By way of text, as in the real DOM: prefixes are bound afresh and this document's white space rule
    // holds.
    if (const auto other = source.tryObject<IXMLDOMDocument>()) {
        return loadText(document, markupOf(other));
    }
    return loadBytes(document, readAll(streamIn(source)));
}

void saveTo(const Document& document, const com::Variant& destination) {
    // The bytes must be complete before the file is opened, since STGM_CREATE discards what an
    // existing file holds.
    const std::string bytes = toBytes(document);
    const auto location = destination.optionalString();
    if (!location) return writeAll(streamIn(destination), bytes);
    com::Ptr<IStream> file;
    com::check(SHCreateStreamOnFileW(pathOf(*location).c_str(),
                                     STGM_CREATE | STGM_WRITE | STGM_SHARE_DENY_WRITE, file.put()));
    writeAll(file, bytes);
}

}  // namespace xmldom
