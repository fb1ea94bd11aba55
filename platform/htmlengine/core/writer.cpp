#include "platform/htmlengine/core/writer.h"

namespace html {
namespace {

class Writer {
public:
    Text run(const Range& range) {
        const Cell* const first = range.start().right();
        for (const Cell *cell = first, *stop = range.end().right(); cell != stop; cell = cell->next) {
            if (cell->kind == Cell::Kind::Start) {
                enter(*cell->element);
            } else if (cell->kind != Cell::Kind::End) {
                content(*cell);
            } else if (!cell->element->start()->precedes(first)) {
                leave(*cell->element);
            }
        }
        closeDownTo(0);
        return std::move(output_);
    }

private:
    struct Open {
        const Element* element;
        bool everWritten = false;
    };

    // Goes outside of the inline elements that end sooner, if it is a block or that costs no extra piece.
    void enter(const Element& element) {
        std::size_t depth = open_.size();
        for (; depth > 0 && (element.isBlock() || depth > written_); --depth) {
            const Element& outer = *open_[depth - 1].element;
            if (outer.isBlock() || element.end()->precedes(outer.end())) break;
        }
        closeDownTo(depth);
        open_.insert(open_.begin() + static_cast<std::ptrdiff_t>(depth), {&element});
    }

    void leave(const Element& element) {
        std::size_t index = open_.size() - 1;
        while (open_[index].element != &element) --index;
        if (!open_[index].everWritten) openUpTo(index + 1);
        closeDownTo(index);
        open_.erase(open_.begin() + static_cast<std::ptrdiff_t>(index));
    }

    void content(const Cell& cell) {
        if (cell.element && cell.element->name() == Element::commentName) return;
        openUpTo(open_.size());
        if (cell.element) {
            startTag(*cell.element);
        } else if (!open_.empty() && open_.back().element->holdsRawText()) {
            output_ += cell.character;
        } else {
            escape(cell.character, u"&<>\u00A0");
        }
    }

    void openUpTo(std::size_t depth) {
        for (; written_ < depth; ++written_) {
            startTag(*open_[written_].element);
            open_[written_].everWritten = true;
        }
    }

    void closeDownTo(std::size_t depth) {
        for (; written_ > depth; --written_) output_ += u"</" + open_[written_ - 1].element->name() + u'>';
    }

    void startTag(const Element& element) {
        output_ += u'<' + element.name();
        for (const Attribute& attribute : element.attributes()) {
            output_ += u' ' + attribute.name + u"=\"";
            for (const char16_t character : attribute.value) escape(character, u"&\"");
            output_ += u'"';
        }
        output_ += u'>';
    }

    void escape(char16_t character, TextView special) {
        constexpr TextView characters = u"&<>\"\u00A0";
        constexpr TextView references[] = {u"&amp;", u"&lt;", u"&gt;", u"&quot;", u"&nbsp;"};
        if (special.find(character) == TextView::npos) {
            output_ += character;
        } else {
            output_ += references[characters.find(character)];
        }
    }

    Text output_;
    // Outermost first. Start tags wait for content, so that cutting an element leaves no empty piece.
    std::vector<Open> open_;
    // How many of `open_` are open in the output.
    std::size_t written_ = 0;
};

}  // namespace

Text write(const Range& range) { return Writer().run(range); }

}  // namespace html
