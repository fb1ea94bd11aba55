/*
 * Answers the questions about a component that take a search, a computation or a default value.
 * The COM methods hand a lambda to answer, and most of them read the current ComponentContent
 * through content(). Definitions, types and accessories are looked up by name, while stylesheets
 * and copy sets are looked up by format, where a format without an entry gives an empty value.
 */
#include "vantrel/model/component.h"

namespace vantrel {
namespace {

// Null, or the empty text, for a format that the file does not use.
template <class Value>
Value entryOf(const ComponentContent::ByFormat<Value>& entries, BSTR format) {
    const auto found = entries.find(com::view(format));
    return found == entries.end() ? Value() : found->second;
}

}  // namespace

// Passing collections_ copies its pointers, not the collections, so each new content fills the
// same objects that callers already hold.
std::shared_ptr<CompiledContent> component::newContent() {
    return std::make_shared<Content>(static_cast<const CompiledFile&>(*this), this, collections_);
}

HRESULT component::get_document(IQorDocument** out) {
    // A null out is refused here only when the component is compiled; otherwise it goes on to
    // answer.
    if (!out && isCompiled()) return E_INVALIDARG;
    return answer(out, [&] { return sourceDocument(); });
}

HRESULT component::get_attributesChecksum(LONG* out) {
    return answer(out, [&] {
        updateFile(false);
        // Exclusive or makes the result independent of the order of the definitions: 6 and 3 give
        // 5 either way. Without definitions the result is 0.
        LONG checksum = 0;
        forEachMember<IElementDefinition>(content()->elementDefinitions, [&](const auto& definition) {
            checksum ^= get(definition, &IElementDefinition::get_attributesChecksum);
        });
        return checksum;
    });
}

HRESULT component::getElementDefinition(BSTR name, IElementDefinition** out) {
    return answer(out,
                  [&] { return content()->elementDefinitions->find<IElementDefinition>(com::view(name)); });
}

HRESULT component::getDefinitionsByType(BSTR type, IObjectList** out) {
    return answer(out, [&] {
        Ptr<ObjectList> matching = make<ObjectList>();
        forEachMember<IElementDefinition>(content()->elementDefinitions, [&](const auto& definition) {
            if (get(definition, &IElementDefinition::hasType, type)) matching->insert(definition);
        });
        return matching;
    });
}

HRESULT component::getSimpleType(BSTR baseName, ISimpleType** out) {
    return answer(out, [&] { return content()->simpleTypes->find<ISimpleType>(com::view(baseName)); });
}

HRESULT component::getComplexType(BSTR baseName, IComplexType** out) {
    return answer(out, [&] { return content()->complexTypes->find<IComplexType>(com::view(baseName)); });
}

HRESULT component::getAccessory(BSTR, BSTR baseName, IAccessory** out) {
    return answer(out, [&] { return content()->findAccessory(com::view(baseName)); });
}

HRESULT component::getCSSStylesheet(BSTR format, BSTR* out) {
    return answer(out, [&] { return entryOf(content()->css, format); });
}

HRESULT component::getXSLStylesheets(BSTR format, IObjectList** out) {
    if (!out) return E_INVALIDARG;
    return answer(out, [&] {
        // An uncompiled component gets an empty list without content() being called.
        const Ptr<ObjectList> stored = isCompiled() ? entryOf(content()->xslStylesheets, format) : nullptr;
        // A format without stylesheets gets a fresh list that is not stored, so adding to it
        // changes nothing here.
        return stored ? stored : make<ObjectList>();
    });
}

HRESULT component::getCopySamples(BSTR format, INamedObjectSet** out) {
    return answer(out, [&] { return entryOf(content()->copySamples, format); });
}

HRESULT component::getSimpleCopyOperations(BSTR format, INamedObjectSet** out) {
    return answer(out, [&] { return entryOf(content()->copyOperations, format); });
}

// The last one in the file that has a date, which need not be the latest date.
HRESULT component::getLastEvolution(IEvolution** out) {
    return answer(out, [&] {
        Ptr<IEvolution> last;
        for (const auto& evolution : itemsOf<IEvolution>(content()->evolutions)) {
            // With the dates 9, 7 and 0 in file order the result is the one with 7, since 0 fails
            // the test. It stays null when none has a date.
            if (get(evolution, &IEvolution::get_date) > 0) last = evolution;
        }
        return last;
    });
}

}  // namespace vantrel
