#pragma once

#include <deque>
#include <functional>
#include <optional>

#include "platform/htmlengine/core/pointer.h"

namespace html {

// The content of a document or fragment. The tree is kept as the chain of its characters and tags because, as
// in MSHTML, elements may overlap: one inserted over a range that crosses others stays one element and cuts
// none.
//
// Always owned by a shared_ptr. An edit with pointers of another markup, or with its end left of its start,
// throws std::invalid_argument and changes nothing.
class Markup : public std::enable_shared_from_this<Markup> {
public:
    // Makes the edits during its life one undo step. Units nest; the outermost gives the title.
    class UndoUnit {
    public:
        explicit UndoUnit(Markup& markup, TextView title = {});
        UndoUnit(const UndoUnit&) = delete;
        UndoUnit& operator=(const UndoUnit&) = delete;
        ~UndoUnit() { --markup_->openUnits_; }

    private:
        std::shared_ptr<Markup> markup_;
    };

    Markup();
    Markup(const Markup&) = delete;
    Markup& operator=(const Markup&) = delete;
    ~Markup();

    Pointer begin() { return pointerBefore(first_.next); }
    Pointer end() { return pointerBefore(&last_); }
    // The first element of that name, or null.
    ElementPtr find(TextView name) const;

    void insertText(TextView text, const Pointer& target);
    // An element without scope goes to `start`.
    void insertElement(const ElementPtr& element, const Pointer& start, const Pointer& end);
    // The content stays.
    void removeElement(Element& element);
    // Removes the text and the elements that lie wholly in the range; those that reach out of it stay.
    void remove(const Pointer& start, const Pointer& end);
    // Copies from any markup. Elements with one tag in the range are cloned over their part of it.
    void copy(const Pointer& start, const Pointer& end, const Pointer& target);

    // The title of the step that undo() would take back; none while a unit is open. Attributes have no
    // history.
    std::optional<Text> undoTitle() const;
    bool undo();
    void forgetHistory();

    // Told of every change while it is under way, so it must not touch the markup.
    void setObserver(std::function<void()> observer) { observer_ = std::move(observer); }

private:
    struct Change {
        Cell* cell;
        bool added;
    };
    struct Step {
        Text title;
        std::size_t firstChange;
    };

    Pointer pointerBefore(Cell* cell);
    Cell* cellAfter(const Pointer& pointer) const;
    void add(Cell cell, Cell* before);
    void drop(Cell* cell);
    void record(Change change);
    void link(Cell* cell);
    void unlink(Cell* cell);
    void reportChange() const;

    Cell first_;
    Cell last_;
    // Owns every cell, also the dropped ones, which undo may link again.
    std::deque<Cell> cells_;
    std::vector<Change> changes_;
    std::vector<Step> steps_;
    // The step of the open unit, until its first change makes it history.
    std::optional<Step> nextStep_;
    int openUnits_ = 0;
    std::function<void()> observer_;
};

}  // namespace html
