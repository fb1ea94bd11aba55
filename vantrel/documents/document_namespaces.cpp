#include "vantrel/documents/document.h"
#include "vantrel/documents/dom.h"
#include "vantrel/documents/meta_records.h"
#include "vantrel/foundation/conversions.h"
#include "vantrel/foundation/model_access.h"
#include "vantrel/schema/element_name.h"

namespace vantrel {
namespace {

constexpr RecordKind evolutionsRecord{L"lastEvolutions"};
constexpr RecordKind evolutionRecord{L"lastEvolution", L"namespace"};
constexpr const wchar_t* dateAttribute = L"timeStamp";
constexpr const wchar_t* checksumAttribute = L"attributesChecksum";

xml::Element findLastEvolution(const xml::Element& meta, BSTR uri) {
    return evolutionRecord.find(evolutionsRecord.find(meta), com::view(uri));
}

xml::Element ensureLastEvolution(const Ptr<IQorDocument>& owner, BSTR uri) {
    return evolutionRecord.ensure(owner, evolutionsRecord.ensure(owner, metaOf(owner)), com::view(uri));
}

// The namespace's registered prefix, or else the name's own if that is free. Nothing when neither will do.
std::optional<Bstr> choosePrefix(std::wstring_view name, const Bstr& uri) {
    const Ptr<IModel> model = getModel();
    if (std::optional<Bstr> registered = get(model, &IModel::getPrefix, uri).optionalString()) {
        return registered;
    }
    const std::wstring wanted = prefixOf(name);
    if (wanted.empty() || !get(model, &IModel::getNamespace, wanted).isNull()) return std::nullopt;
    call(model, &IModel::registerNamespace, uri, wanted);
    return wanted;
}

Bstr declarationOf(const Bstr& prefix) { return concat(L"xmlns:", prefix); }

// Tells the host, later on, which of the component's evolutions the document has yet to go through.
void recordComponentState(const Ptr<IQorDocument>& owner, const Bstr& uri, const Ptr<IComponent>& component) {
    if (const Ptr<IEvolution> last = get(component, &IComponent::getLastEvolution)) {
        call(owner, &IQorDocument::setLastEvolution, uri, get(last, &IEvolution::get_date));
    }
    call(owner, &IQorDocument::setAttributesChecksum, uri,
         get(component, &IComponent::get_attributesChecksum));
}

}  // namespace

HRESULT document::getPrefix(BSTR uri, VARIANT* out) {
    return ask(out, [&](State&) { return get(getModel(), &IModel::getPrefix, uri); });
}

HRESULT document::getNamespace(BSTR prefix, VARIANT* out) {
    return ask(out, [&](State&) { return get(getModel(), &IModel::getNamespace, prefix); });
}

HRESULT document::splitElementName(BSTR prefixedName, VARIANT defaultNamespace, IElementName** out) {
    return act([&](State&) {
        require(out, E_POINTER);
        const Ptr<ElementName> name = make<ElementName>();
        com::store(out, name);
        return name->splitName(prefixedName, defaultNamespace, this);
    });
}

HRESULT document::useNamespace(BSTR uri, VARIANT_BOOL* out) {
    return act([&](State&) {
        require(out, E_POINTER);
        *out = VARIANT_FALSE;
        const Bstr prefix = get(getModel(), &IModel::getPrefix, uri).toString();
        const std::optional<std::wstring> declared = root().optionalAttribute(declarationOf(prefix));
        *out = com::variantBool(declared.has_value());
        require(!declared || *declared == com::view(uri), E_INVALIDARG);
    });
}

HRESULT document::createNode(BSTR name, BSTR uri, VARIANT_BOOL useTempId, IXMLDOMElement** out) {
    return ask(out, [&](State& state) -> xml::Element {
        const Bstr namespaceURI = com::view(uri);
        const std::optional<Bstr> prefix = choosePrefix(com::view(name), namespaceURI);
        if (!prefix) return nullptr;
        declareNamespace(*prefix, namespaceURI);
        requireCurrent(state);
        xml::Element element =
            createElement(dom_, concat(*prefix, L":", baseNameOf(com::view(name))), namespaceURI);
        state.ids.assignNewId(element, useTempId == VARIANT_TRUE);
        return element;
    });
}

void document::declareNamespace(const Bstr& prefix, const Bstr& uri) {
    const xml::Element top = root();
    if (const std::optional<std::wstring> declared = top.optionalAttribute(declarationOf(prefix))) {
        return require(uri == *declared, E_INVALIDARG);
    }
    top.setAttribute(declarationOf(prefix), uri);
    const Ptr<IModel> model = getModel();
    if (const auto component = get(model, &IModel::getComponent, uri)) {
        recordComponentState(this, uri, component);
    }
    call(model, &IModelExternalDispatch::context_documentUsesComponent, this, uri);
}

HRESULT document::getLastEvolution(BSTR uri, double* out) {
    return ask(out, [&](State& state) {
        const xml::Element record = findLastEvolution(state.requiredMeta(), uri);
        return record ? record.doubleAttribute(dateAttribute).value_or(0) : 0;
    });
}

HRESULT document::setLastEvolution(BSTR uri, double date) {
    return act([&](State&) { ensureLastEvolution(this, uri).setAttribute(dateAttribute, date); });
}

HRESULT document::getAttributesChecksum(BSTR uri, VARIANT* out) {
    return ask(out, [&](State& state) {
        const xml::Element record = findLastEvolution(state.requiredMeta(), uri);
        return record ? record.optionalAttribute(checksumAttribute) : std::nullopt;
    });
}

HRESULT document::setAttributesChecksum(BSTR uri, VARIANT checksum) {
    return act([&](State&) {
        const xml::Element record = ensureLastEvolution(this, uri);
        if (const std::optional<Variant> number = Variant::valueOf(checksum).tryConvert(VT_I4)) {
            record.setAttribute(checksumAttribute, *number);
        } else {
            record.removeAttribute(checksumAttribute);
        }
    });
}

}  // namespace vantrel
