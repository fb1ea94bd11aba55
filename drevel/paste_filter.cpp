#include "drevel/paste_filter.h"

#include <algorithm>

#include "drevel/links.h"
#include "drevel/style_spans.h"

namespace drevel {
namespace {

struct Mapping {
    ELEMENT_TAG_ID source;
    ELEMENT_TAG_ID pasted;
};

// Besides these, only links and style spans come through.
constexpr Mapping whitelist[] = {
    {TAGID_B, TAGID_B},     {TAGID_STRONG, TAGID_B}, {TAGID_I, TAGID_I},           {TAGID_EM, TAGID_I},
    {TAGID_U, TAGID_U},     {TAGID_S, TAGID_STRIKE}, {TAGID_STRIKE, TAGID_STRIKE}, {TAGID_SUB, TAGID_SUB},
    {TAGID_SUP, TAGID_SUP}, {TAGID_BR, TAGID_BR},    {TAGID_P, TAGID_P},           {TAGID_DIV, TAGID_P},
    {TAGID_H1, TAGID_P},    {TAGID_H2, TAGID_P},     {TAGID_H3, TAGID_P},          {TAGID_H4, TAGID_P},
    {TAGID_H5, TAGID_P},    {TAGID_H6, TAGID_P},     {TAGID_LI, TAGID_P},          {TAGID_TR, TAGID_P},
};

bool dropsContent(ELEMENT_TAG_ID tag) { return tag == TAGID_OBJECT || tag == TAGID_STYLE; }

// Pasted style spans must neither nest in each other nor in those of the document. So a span that holds
// another is pasted as runs: one before the inner span and one after it. An empty run gets no span, but a
// span that holds nothing at all is pasted as it stands, empty.
class StyleRuns {
public:
    StyleRuns(const Markup& markup, Pointer& target) : markup_(markup), target_(target) {}

    void enter(com::Bstr className) {
        if (runStart_) {
            if (!spans_.empty()) spans_.back().holdsContent = true;
            endRun();
        } else {
            // Once is enough: the target stays between the halves.
            splitStyleSpansAt(markup_, target_);
            runStart_ = markup_.pointerAt(target_);
        }
        spans_.push_back({std::move(className)});
    }

    void noteContent() {
        if (spans_.empty()) return;
        runHasContent_ = spans_.back().holdsContent = true;
    }

    void leave() {
        endRun(!spans_.back().holdsContent);
        spans_.pop_back();
    }

private:
    struct Span {
        com::Bstr className;
        bool holdsContent = false;
    };

    void endRun(bool evenEmpty = false) {
        if (std::exchange(runHasContent_, false) || evenEmpty) {
            insertStyleSpan(markup_, spans_.back().className, *runStart_, target_);
        }
        runStart_->moveTo(target_);
    }

    const Markup& markup_;
    Pointer& target_;
    std::optional<Pointer> runStart_;
    bool runHasContent_ = false;
    std::vector<Span> spans_;
};

// Keeps the open elements in a list, not on the call stack, since the clipboard decides how deep they nest. A
// new element is put around its content when that is complete.
class FragmentCopier {
public:
    FragmentCopier(const EditDocument& document, const PageEvents& events, const Range& source,
                   Pointer& target)
        : document_(document),
          events_(events),
          sourceEnd_(source.end),
          cursor_(markup_.pointerAt(source.start)),
          target_(target) {}

    void run() {
        while (true) {
            if (cursor_ < limit()) {
                copyToken();
            } else if (!open_.empty()) {
                leave();
            } else {
                return;
            }
        }
    }

private:
    struct OpenElement {
        Element source;
        // Where its content ends, or the enclosing content if that ends sooner.
        Pointer limit;
        // Where its copy starts.
        Pointer start;
        bool isStyleSpan;
        Element pasted;
    };

    const Pointer& limit() const { return open_.empty() ? sourceEnd_ : open_.back().limit; }

    void keepWithinLimit(Pointer& pointer) const {
        if (limit() < pointer) pointer.moveTo(limit());
    }

    void copyToken() {
        const Pointer tokenStart = markup_.pointerAt(cursor_);
        const Token token = cursor_.stepRight();
        keepWithinLimit(cursor_);
        if (token.context == CONTEXT_TYPE_EnterScope) {
            enter(token.element);
        } else if (token.context == CONTEXT_TYPE_NoScope) {
            if (const Element pasted = filterElement(token.element)) {
                markup_.insert(pasted, target_, target_);
                styles_.noteContent();
            }
        } else if (token.context != CONTEXT_TYPE_ExitScope) {
            markup_.copy(tokenStart, cursor_, target_);
            styles_.noteContent();
        }
    }

    void enter(const Element& source) {
        if (dropsContent(markup_.tagOf(source))) return cursor_.moveTo(source, ELEM_ADJ_AfterEnd);
        const bool isStyleSpan = styleNumber(markup_, source) != 0;
        if (isStyleSpan) styles_.enter(com::get(source, &IHTMLElement::get_className));
        Pointer contentEnd = markup_.pointerAt(source, ELEM_ADJ_BeforeEnd);
        keepWithinLimit(contentEnd);
        open_.push_back(
            {source, std::move(contentEnd), markup_.pointerAt(target_), isStyleSpan, filterElement(source)});
    }

    void leave() {
        const OpenElement& element = open_.back();
        if (element.isStyleSpan) styles_.leave();
        if (element.pasted) markup_.insert(element.pasted, element.start, target_);
        cursor_.moveTo(element.source, ELEM_ADJ_AfterEnd);
        open_.pop_back();
    }

    // The new element that stands for a source element, or null.
    Element filterElement(const Element& source) const {
        const ELEMENT_TAG_ID tag = markup_.tagOf(source);
        if (tag == TAGID_A) return askForPastedLink(document_, events_, source);
        const auto* const mapping = std::ranges::find(whitelist, tag, &Mapping::source);
        return mapping == std::end(whitelist) ? nullptr : markup_.create(mapping->pasted);
    }

    const EditDocument& document_;
    const PageEvents& events_;
    const Markup markup_ = document_.markup();
    const Pointer& sourceEnd_;
    Pointer cursor_;
    Pointer& target_;
    StyleRuns styles_{markup_, target_};
    std::vector<OpenElement> open_;
};

}  // namespace

void copyFragment(const EditDocument& document, const PageEvents& events, const Range& source,
                  Pointer& target) {
    FragmentCopier(document, events, source, target).run();
}

}  // namespace drevel
