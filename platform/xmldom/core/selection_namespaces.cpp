/*
 * Turns a list of prefix declarations into an immutable table for looking up namespaces. Objects
 * built one after another from equal text share one table through a static weak pointer, which a
 * mutex guards and which keeps no table alive. A list that fails to parse throws before that
 * pointer changes.
 */
#include "platform/xmldom/core/selection_namespaces.h"

#include <algorithm>
#include <mutex>

#include "platform/xmldom/core/entities.h"
#include "platform/xmldom/core/names.h"

namespace xmldom {

// Callers give one long list to many documents in a row, which then share it.
SelectionNamespaces::SelectionNamespaces(StringView declarations) {
    static std::mutex mutex;
    static std::weak_ptr<const Table> latest;
    const std::scoped_lock lock(mutex);
    table_ = latest.lock();
    // Unlike ==, this compares many characters at a time.
    if (table_ && std::ranges::equal(table_->text, declarations)) return;
    latest = table_ = std::make_shared<Table>(read(declarations));
}

SelectionNamespaces::Table SelectionNamespaces::read(StringView declarations) {
    Table table{.text = String(declarations)};
    Scanner in(declarations);
    Entities predefined;
    for (in.skipSpace(); !in.atEnd();) {
        const StringView name = in.qualifiedName();
        if (!isDeclarationName(name)) in.fail(quoted(name) + u" is not a namespace declaration.");
        in.expectEquals();
        String uri;
        predefined.readAttributeValue(in, uri);
        const StringView prefix = declaredPrefix(name);
        if (!isLegalBinding(prefix, uri)) in.fail(quoted(name) + u" cannot have this value.");
        if (!table.uris.emplace(prefix, uri).second) in.fail(quoted(name) + u" is declared twice.");
        // White space is required between declarations but may also follow the last one, after
        // which the loop ends.
        if (!in.atEnd()) in.expectSpace();
    }
    return table;
}

// The prefix xml is answered first, whatever the list declares. Other results point into the
// shared table and hold while some object still uses it.
std::optional<StringView> SelectionNamespaces::find(StringView prefix) const {
    if (prefix == u"xml") return xmlNamespace;
    const auto found = table_->uris.find(prefix);
    if (found == table_->uris.end()) return std::nullopt;
    return found->second;
}

}  // namespace xmldom
