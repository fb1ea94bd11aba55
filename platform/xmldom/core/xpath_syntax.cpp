/*
 * Turns the text of an XPath query into a tree of `Expression` and `Step` values. `parse` runs a
 * recursive-descent parser whose methods each read one level of the grammar and call the next
 * tighter one, from `or` down to single steps. Parentheses, predicates and function arguments lead
 * back to the top level, so a shared counter limits the depth. Space is dropped once at the start
 * and then behind the tokens, so the next token can be tested directly. An error ends the parse by
 * throwing, so no partial tree gets out.
 */
#include "platform/xmldom/core/xpath_syntax.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <span>

#include "platform/xmldom/core/scanner.h"

namespace xmldom::xpath {
namespace {

using Kind = Expression::Kind;

// Parsing, evaluating and freeing an expression all recurse.
constexpr int maxNesting = 64;

template <typename Value>
using Entry = std::pair<StringView, Value>;

// An axis that is missing here, such as `following`, is refused by `known` as not supported.
constexpr Entry<Axis> axes[] = {
    {u"child", Axis::child},
    {u"descendant", Axis::descendant},
    {u"descendant-or-self", Axis::descendantOrSelf},
    {u"self", Axis::self},
    {u"parent", Axis::parent},
    {u"ancestor", Axis::ancestor},
    {u"ancestor-or-self", Axis::ancestorOrSelf},
    {u"following-sibling", Axis::followingSibling},
    {u"preceding-sibling", Axis::precedingSibling},
    {u"attribute", Axis::attribute},
};
// This also keeps `text()` and the like out of the function calls: `primary` looks a name up here
// before it takes it for a call.
constexpr Entry<NodeTest::Kind> nodeTypes[] = {{u"node", NodeTest::Kind::any},
                                               {u"text", NodeTest::Kind::text},
                                               {u"comment", NodeTest::Kind::comment},
                                               {u"processing-instruction", NodeTest::Kind::instruction}};
constexpr Entry<Kind> functions[] = {
    {u"not", Kind::negation}, {u"count", Kind::count}, {u"last", Kind::last}, {u"position", Kind::position}};
constexpr Entry<Kind> equalities[] = {{u"=", Kind::equal}, {u"!=", Kind::notEqual}};
// Tried in this order, so `<=` must stand before `<`. The other way round, `a<=b` would match `<`
// and leave `=b` to be read as the operand.
constexpr Entry<Kind> relations[] = {
    {u"<=", Kind::lessOrEqual}, {u"<", Kind::less}, {u">=", Kind::greaterOrEqual}, {u">", Kind::greater}};

template <typename Value, size_t size>
std::optional<Value> lookUp(const Entry<Value> (&table)[size], StringView name) {
    const auto found = std::ranges::find(table, name, &Entry<Value>::first);
    return found == std::end(table) ? std::nullopt : std::optional(found->second);
}

bool isNumberCharacter(char16_t c) { return isDigit(c) || c == u'.'; }

Expression wrap(Kind kind, Expression operand) {
    Expression outer{kind};
    outer.operands.push_back(std::move(operand));
    return outer;
}

// Looks through operators and functions, so `not(position()=1)` depends on the position, but stops
// at a node set, so `count(b[last()])>1` does not.
bool usesPosition(const Expression& expression) {
    if (expression.kind == Kind::position || expression.kind == Kind::last) return true;
    // The predicates inside a node set count their own positions.
    return !expression.isNodeSet() && std::ranges::any_of(expression.operands, usesPosition);
}

class QueryParser {
public:
    QueryParser(StringView query, const SelectionNamespaces& namespaces)
        : in_(query), namespaces_(namespaces) {
        in_.skipSpace();
    }

    Expression query() {
        Expression whole = expression();
        // Text left after a complete expression is an error. This also catches `..[1]`, since a
        // step made from `..` reads no predicates.
        if (!in_.atEnd()) {
            in_.fail(u"The query is malformed or not supported at " + quoted(in_.rest()) + u".");
        }
        requireNodeSet(whole);
        return whole;
    }

private:
    using Rule = Expression (QueryParser::*)();

    // Parentheses, predicates and function arguments all come through here, so depth is counted
    // here. The level is put back at the end, so that neighbours such as `(a)|(b)` do not add up.
    Expression expression() {
        const int outer = nesting_;
        descend();
        Expression result = list(Kind::anyOf, u"or", &QueryParser::conjunction);
        nesting_ = outer;
        return result;
    }

    Expression conjunction() { return list(Kind::allOf, u"and", &QueryParser::equality); }
    Expression equality() { return comparison(equalities, &QueryParser::relation); }
    Expression relation() { return comparison(relations, &QueryParser::unionOfPaths); }

    Expression unionOfPaths() {
        Expression first = path();
        if (!in_.at(u"|")) return first;
        Expression all = wrap(Kind::unionOf, std::move(first));
        while (accept(u"|")) all.operands.push_back(path());
        for (const Expression& operand : all.operands) requireNodeSet(operand);
        return all;
    }

    // A run of the same keyword becomes one node: `a or b or c` gives a single `anyOf` with three
    // operands and no extra depth. A lone operand is returned unwrapped. Comparing the whole name
    // keeps `order` from being read as `or`.
    Expression list(Kind kind, StringView keyword, Rule operand) {
        Expression first = (this->*operand)();
        if (peekName() != keyword) return first;
        Expression all = wrap(kind, std::move(first));
        while (peekName() == keyword && accept(keyword)) all.operands.push_back((this->*operand)());
        return all;
    }

    // Groups from the left: `a=b=c` becomes `equal(equal(a, b), c)`. Each operator makes the tree
    // one level deeper although the loop does not recurse, so each is counted with `descend`.
    Expression comparison(std::span<const Entry<Kind>> operators, Rule operand) {
        const int outer = nesting_;
        Expression left = (this->*operand)();
        for (;;) {
            const auto found =
                std::ranges::find_if(operators, [this](const auto& op) { return accept(op.first); });
            if (found == operators.end()) break;
            descend();
            left = wrap(found->second, std::move(left));
            left.operands.push_back((this->*operand)());
        }
        nesting_ = outer;
        return left;
    }

    // A path starts at the root, at a primary expression or at the context node. A primary with
    // nothing behind it is returned as it is, so `1` passes through unchanged; it has to be a node
    // set only when `[` or `/` follows.
    Expression path() {
        if (in_.at(u"/")) return absolutePath();
        if (std::optional<Expression> start = primary()) {
            if (in_.at(u"[") || in_.at(u"/")) requireNodeSet(*start);
            if (in_.at(u"[")) {
                // The predicates land behind the start in the same operands. `(//b)[2]` thus gets
                // the operands `//b` and 2, and picks the second of the whole set, not the second
                // in each parent.
                start = wrap(Kind::filter, std::move(*start));
                readPredicates(start->operands);
            }
            return in_.at(u"/") ? furtherSteps(wrap(Kind::path, std::move(*start))) : std::move(*start);
        }
        Expression relative = wrap(Kind::path, {Kind::contextNode});
        relative.steps.push_back(step());
        return furtherSteps(std::move(relative));
    }

    // A lone `/` is the root itself. If a step can follow, nothing is consumed here, because
    // `furtherSteps` has to see whether the path begins with `/` or `//`.
    Expression absolutePath() {
        const StringView after = trimStart(in_.rest().substr(1));
        if (startsWithName(after) || after.find_first_of(u"/.@*") == 0) {
            return furtherSteps(wrap(Kind::path, {Kind::root}));
        }
        expect(u"/");
        return {Kind::root};
    }

    Expression furtherSteps(Expression path) {
        for (;;) {
            // `//` is tried first, since `/` would match its first half.
            const bool anyDepth = accept(u"//");
            if (!anyDepth && !accept(u"/")) return path;
            Step next = step();
            // `//b[1]` means the first `b` of each parent, while `descendant::b[1]` would be the
            // first in the whole subtree. A positional step therefore keeps a separate
            // descendant-or-self step before it.
            if (anyDepth && next.axis == Axis::child && !next.isPositional()) {
                next.axis = Axis::descendant;  // The same nodes, in one pass and already in order.
            } else if (anyDepth) {
                path.steps.push_back({Axis::descendantOrSelf});
            }
            path.steps.push_back(std::move(next));
        }
    }

    Step step() {
        // `..` has to be tried before `.`, which would match its first character.
        if (accept(u"..")) return {Axis::parent};
        if (accept(u".")) return {Axis::self};
        // Braces evaluate from left to right, so the axis is read before the node test.
        Step result{axis(), nodeTest()};
        readPredicates(result.predicates);
        return result;
    }

    Axis axis() {
        if (accept(u"@")) return Axis::attribute;
        // A name is an axis only with `::` behind it, so an element called `parent` can still be
        // selected by its name.
        if (!isNameFollowedBy(u"::")) return Axis::child;
        const Axis named = known(axes, u"axis");
        expect(u"::");
        return named;
    }

    // `*` leaves both parts of the name absent, `b` sets the local name and an empty namespace,
    // `p:b` sets both, and `p:*` sets only the namespace.
    NodeTest nodeTest() {
        if (isNameFollowedBy(u"(")) return typeTest();
        NodeTest test{NodeTest::Kind::named};
        if (accept(u"*")) return test;
        test.local = name();
        test.uri = u"";
        // Uses `skip` and not `accept`, because a qualified name allows no space around its colon.
        if (in_.skip(u":")) {
            test.uri = namespaces_.find(*test.local);
            if (!test.uri) {
                in_.fail(u"Reference to undeclared namespace prefix: " + quoted(*test.local) + u".");
            }
            test.local = in_.skip(u"*") ? std::nullopt : std::optional(name());
        }
        in_.skipSpace();
        return test;
    }

    NodeTest typeTest() {
        NodeTest test{known(nodeTypes, u"function")};
        expect(u"(");
        if (test.kind == NodeTest::Kind::instruction && in_.atQuote()) test.local = literal();
        expect(u")");
        return test;
    }

    void readPredicates(std::vector<Expression>& predicates) {
        while (accept(u"[")) {
            predicates.push_back(expression());
            expect(u"]");
        }
    }

    // Returns nothing, with no input consumed, when a location step starts here; `path` relies on
    // that to read the step from the same place.
    std::optional<Expression> primary() {
        if (in_.atQuote()) return Expression{.kind = Kind::literal, .text = literal()};
        if (atNumber()) return number();
        if (isNameFollowedBy(u"(") && !lookUp(nodeTypes, peekName())) return call();
        if (!accept(u"(")) return std::nullopt;
        Expression inner = expression();
        expect(u")");
        return inner;
    }

    Expression call() {
        Expression result{known(functions, u"function")};
        expect(u"(");
        // `position` and `last` take no argument, so `position(1)` fails at the closing
        // parenthesis.
        if (result.kind == Kind::negation || result.kind == Kind::count) {
            result.operands.push_back(expression());
        }
        if (result.kind == Kind::count) requireNodeSet(result.operands.front());
        expect(u")");
        return result;
    }

    // A dot begins a number only before a digit, so `.5` is one while `.` and `..` remain steps. A
    // minus is always taken as a sign, and `-a` then fails in `number`.
    bool atNumber() const {
        const StringView rest = in_.rest();
        return in_.at(u"-") || isDigit(in_.peek()) || (in_.at(u".") && rest.size() > 1 && isDigit(rest[1]));
    }

    Expression number() {
        const double sign = accept(u"-") ? -1 : 1;
        const double value = toNumber(in_.takeWhile(isNumberCharacter));
        if (std::isnan(value)) in_.fail(u"A number was expected.");
        in_.skipSpace();
        return {.kind = Kind::number, .number = sign * value};
    }

    StringView literal() {
        const StringView text = in_.literal();
        in_.skipSpace();
        return text;
    }

    // The name without a colon that the input is at; empty when there is none.
    StringView peekName() const {
        const StringView token =
            in_.rest().substr(0, startsWithName(in_.rest()) ? nameTokenLength(in_.rest()) : 0);
        // Cutting at the first colon gives `child` for `child::b` and `p` for `p:b`.
        return token.substr(0, token.find(u':'));
    }

    // Only looks ahead. Space may stand in between, as in `count (b)`.
    bool isNameFollowedBy(StringView token) const {
        const size_t length = peekName().size();
        return length > 0 && trimStart(in_.rest().substr(length)).starts_with(token);
    }

    StringView name() {
        if (peekName().empty()) in_.fail(u"A name was expected.");
        return in_.take(peekName().size());
    }

    // Unlike `name`, this also skips the space behind the word, so the caller can go straight on
    // to `expect`.
    template <typename Value, size_t size>
    Value known(const Entry<Value> (&table)[size], StringView what) {
        const StringView word = name();
        const auto value = lookUp(table, word);
        if (!value) in_.fail(u"The " + String(what) + u" " + quoted(word) + u" is not supported.");
        in_.skipSpace();
        return *value;
    }

    bool accept(StringView token) {
        if (!in_.skip(token)) return false;
        in_.skipSpace();
        return true;
    }

    void expect(StringView token) {
        in_.expect(token);
        in_.skipSpace();
    }

    // Callers save `nesting_` first and restore it afterwards. The outermost expression is level
    // 1, so 63 parentheses can be nested in it and the 64th is refused.
    void descend() {
        if (++nesting_ > maxNesting) in_.fail(u"The query is nested too deeply.");
    }

    void requireNodeSet(const Expression& expression) const {
        if (!expression.isNodeSet()) in_.fail(u"The expression does not select nodes.");
    }

    Scanner in_;
    const SelectionNamespaces& namespaces_;
    int nesting_ = 0;
};

}  // namespace

// A number as predicate is short for a test of the position: `b[2]` stands for `b[position()=2]`.
bool Step::isPositional() const {
    return std::ranges::any_of(predicates, [](const Expression& predicate) {
        return predicate.isNumber() || usesPosition(predicate);
    });
}

Expression parse(StringView query, const SelectionNamespaces& namespaces) {
    return QueryParser(query, namespaces).query();
}

double toNumber(StringView text) {
    constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();
    text = trimEnd(trimStart(text));
    // This check has to come first, because `from_chars` by itself would also accept `1e5`, `inf`
    // and `nan`.
    if (!std::ranges::all_of(text.substr(text.starts_with(u'-') ? 1 : 0), isNumberCharacter)) {
        return notANumber;
    }
    const std::string digits(text.begin(), text.end());
    const char* const end = digits.data() + digits.size();
    // Empty text leaves `from_chars` at `end` without storing anything, so the NaN set here is the
    // result. `1.2.3` stops at the second dot, short of `end`, and gives NaN as well.
    double value = notANumber;
    return std::from_chars(digits.data(), end, value).ptr == end ? value : notANumber;
}

}  // namespace xmldom::xpath
