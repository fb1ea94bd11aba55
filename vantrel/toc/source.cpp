/*
 * Reads the document and the model for the builders and keeps account of the elements made for
 * them. Access to the document goes through document(), which throws E_ABORT after close(). What
 * create() makes is recorded in made_, and the release functions give back to forgetId_ only what
 * is found there.
 */
#include "vantrel/toc/source.h"

#include "vantrel/foundation/dispatch_maps.h"
#include "vantrel/foundation/model_access.h"

namespace vantrel::toc {

Source::Source(IQorDocument& document, ForgetId forgetId)
    : document_(&document), forgetId_(std::move(forgetId)), model_(getModel()) {}

IQorDocument* Source::document() const {
    requireOpen();
    return document_;
}

double Source::lastModified() const { return get(document(), &IQorDocument::get_lastModified); }

double Source::subsitesLastModified() const {
    return get(document(), &IQorDocument::get_subsitesLastModified);
}

Element Source::meta() const {
    Element meta = get(document(), &IQorDocument::get_meta);
    require(meta, E_UNEXPECTED);
    return meta;
}

Element Source::site(const Bstr& lang) const { return get(document(), &IQorDocument::getSite, lang); }

double Source::referenceDate(const Element& site) const {
    // A null site is never asked for its definition. It takes the document's date, as does a site
    // whose definition keeps no date.
    const std::optional<double> date = site ? dateOf(site, definitionOf(site)) : std::nullopt;
    return date ? *date : lastModified();
}

Definition Source::definitionOf(const Element& element) const {
    return get(model_, &IModel::getDefinition, element);
}

Element Source::create(const Bstr& name) const {
    Element element = get(document(), &IQorDocument::createNode, name, ns::system, true);
    made_.set(element, true);
    return element;
}

void Source::release(const Element& top, const std::function<bool(const Element&)>& keeps) const {
    const auto releaseUnlessKept = [&](const Element& element) {
        // Keeping an element does not keep what lies below it: each descendant is judged by
        // itself.
        if (!keeps || !keeps(element)) releaseOne(element);
    };
    // The query below finds descendants only, so the top is handled apart.
    releaseUnlessKept(top);
    for (const Element& element : top.select(L".//*")) releaseUnlessKept(element);
}

void Source::releaseAll() const {
    made_.takeAll([&](const Element& element) {
        // After close() the record is still emptied, but the document's ids are no longer touched.
        if (document_) forgetId_(element);
    });
}

void Source::releaseOne(const Element& element) const {
    // The record is erased first, so an element is forgotten at most once, and one that was not
    // made here is left alone.
    if (made_.erase(element) && document_) forgetId_(element);
}

Bstr Source::label(const Ptr<ITocEntry>& entry, const Element& element) const {
    const Bstr title = entry ? get(entry, &ITocEntry::get_title) : nullptr;
    // No entry, an empty title and an expression without a text result all end in the same
    // fallback label.
    std::optional<Bstr> label = title.empty() ? std::nullopt : evaluate(title, element);
    return label ? std::move(*label) : Bstr(L"no title");
}

void Source::writeBlockAttributes(const Element& block, const Ptr<ITocEntry>& entry,
                                  const Element& element) const {
    for (const auto& [name, value] : membersOf(get(entry, &ITocEntry::get_blockAttributes))) {
        const std::optional<Bstr> expression = textOf(value);
        // A value that is not text is no expression, and an attribute of that name stays
        // untouched.
        if (!expression) continue;
        if (const std::optional<Bstr> result = evaluate(*expression, element)) {
            block.setAttribute(name, *result);
        } else {
            // The block may be a reused one, which would otherwise go on showing the result of an
            // earlier build.
            block.removeAttribute(name);
        }
    }
}

std::optional<Bstr> Source::evaluate(const Bstr& expression, const Element& element) const {
    // The model is held here and outlasts close(), so a build that has been cut off must be
    // stopped by hand before the call.
    requireOpen();
    return textOf(get(model_, &IModelExternalDispatch::context_evaluateModelDynValue, expression, element));
}

Ptr<ITocEntry> tocEntryOf(const Definition& definition, const Bstr& tocName) {
    return definition ? get(definition, &IElementDefinition::getTocEntry, tocName) : nullptr;
}

std::optional<double> dateOf(const Element& element, const Definition& definition) {
    if (!definition || !get(definition, &IElementDefinition::get_hasDate)) return std::nullopt;
    return element.doubleAttribute(xml::qor::rdate);
}

}  // namespace vantrel::toc
