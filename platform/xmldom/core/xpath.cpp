/*
 * Evaluates a parsed query by recursion over its expression tree. nodesOf yields node sets and
 * scalarOf yields truths, numbers and strings; a path feeds the set from each step into the next,
 * and predicates come back to scalarOf with the position and size of the node in hand. Sets stay
 * in document order from step to step, which the shortcuts in stepFromAll rely on. Results are
 * pointers into the tree, not copies.
 */
#include "platform/xmldom/core/xpath.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <unordered_set>
#include <variant>

#include "platform/xmldom/core/document_order.h"
#include "platform/xmldom/core/xpath_syntax.h"

namespace xmldom::xpath {
namespace {

using Kind = Expression::Kind;
using NodeSet = std::vector<Node*>;
using Scalar = std::variant<bool, double, String>;

struct Context {
    Node& node;
    size_t position = 1;
    size_t size = 1;
};

// XPath sees a simpler tree than the DOM: no declarations of any kind, and a run of texts as its first node.
bool isVisible(const Node& node) {
    if (node.isText()) return !node.previous() || !node.previous()->isText();
    return !node.is(NodeType::documentType) && !node.isXmlDeclaration() && !node.isNamespaceDeclaration();
}

String stringValue(const Node& node) {
    String text(node.value());
    // Only the first text of a run is visible, so its value has to bring in the texts behind it.
    if (node.isText()) {
        for (const Node* part = node.next(); part && part->isText(); part = part->next()) {
            text += part->value();
        }
    }
    for (const Node* part = node.firstChild(); part; part = part->nextWithin(node)) {
        if (part->isText()) text += part->value();
    }
    return text;
}

bool hasKind(const Node& node, const Step& step) {
    switch (step.test.kind) {
        case NodeTest::Kind::named:
            return node.is(step.axis == Axis::attribute ? NodeType::attribute : NodeType::element);
        case NodeTest::Kind::text:
            return node.isText();
        case NodeTest::Kind::comment:
            return node.is(NodeType::comment);
        case NodeTest::Kind::instruction:
            return node.is(NodeType::instruction);
        default:
            return true;
    }
}

// A missing local name or namespace in the test matches whatever is there. On the self axis
// visibility is not asked, so the node that a query starts from can be selected even when it is a
// later text of a run.
bool matches(const Node& node, const Step& step) {
    const NodeTest& test = step.test;
    return hasKind(node, step) && (!test.local || node.name().local == *test.local) &&
           (!test.uri || node.name().uri == *test.uri) && (step.axis == Axis::self || isVisible(node));
}

Node* nextOnAxis(Axis axis, const Node& origin, const Node& node) {
    switch (axis) {
        case Axis::child:
        case Axis::attribute:
        case Axis::followingSibling:
            return node.next();
        case Axis::precedingSibling:
            return node.previous();
        case Axis::descendant:
        case Axis::descendantOrSelf:
            return node.nextWithin(origin);
        case Axis::ancestor:
        case Axis::ancestorOrSelf:
            return node.parent();
        default:
            return nullptr;
    }
}

Node* firstOnAxis(Axis axis, Node& origin) {
    switch (axis) {
        case Axis::child:
        case Axis::descendant:
            return origin.firstChild();
        case Axis::attribute:
            return origin.firstAttribute();
        case Axis::parent:
        case Axis::ancestor:
            return origin.parent();
        case Axis::followingSibling:
        case Axis::precedingSibling:
            // Attributes are chained by next() too, but XPath gives them no siblings.
            return origin.is(NodeType::attribute) ? nullptr : nextOnAxis(axis, origin, origin);
        default:
            return &origin;
    }
}

// Walks on these axes run from the nearest node outward, so position 1 is the nearest.
bool isReverse(Axis axis) {
    return axis == Axis::ancestor || axis == Axis::ancestorOrSelf || axis == Axis::precedingSibling;
}

// Whether two origins can reach the same node.
bool canOverlap(Axis axis) { return axis != Axis::child && axis != Axis::attribute && axis != Axis::self; }

bool asBoolean(const Scalar& value) {
    if (const auto* text = std::get_if<String>(&value)) return !text->empty();
    if (const auto* number = std::get_if<double>(&value)) return *number != 0 && !std::isnan(*number);
    return std::get<bool>(value);
}

double asNumber(const Scalar& value) {
    if (const auto* text = std::get_if<String>(&value)) return toNumber(*text);
    if (const auto* truth = std::get_if<bool>(&value)) return *truth ? 1 : 0;
    return std::get<double>(value);
}

// A truth on either side makes both truths, and otherwise a number makes both numbers. "1.0"
// equals 1 but not "1", and true equals "0", which is not empty.
bool areEqual(const Scalar& a, const Scalar& b) {
    if (a.index() == b.index()) return a == b;
    if (std::holds_alternative<bool>(a) || std::holds_alternative<bool>(b)) {
        return asBoolean(a) == asBoolean(b);
    }
    return asNumber(a) == asNumber(b);
}

// Order is decided by number even for two strings, so "10" is not less than "9". Once an operand
// converts to NaN, the four order relations are false.
bool compare(Kind relation, const Scalar& a, const Scalar& b) {
    switch (relation) {
        case Kind::equal:
            return areEqual(a, b);
        case Kind::notEqual:
            return !areEqual(a, b);
        case Kind::less:
            return asNumber(a) < asNumber(b);
        case Kind::lessOrEqual:
            return asNumber(a) <= asNumber(b);
        case Kind::greater:
            return asNumber(a) > asNumber(b);
        default:
            return asNumber(a) >= asNumber(b);
    }
}

NodeSet nodesOf(const Expression& expression, Node& context);
Scalar scalarOf(const Expression& expression, const Context& context);

// The values of which one must satisfy a comparison with `other`.
std::vector<Scalar> candidates(const Expression& operand, const Expression& other, const Context& context) {
    // Beside a truth, a node set counts as whether it has any node; otherwise every node offers
    // its string.
    if (!operand.isNodeSet() || other.isBoolean()) return {scalarOf(operand, context)};
    std::vector<Scalar> values;
    for (const Node* node : nodesOf(operand, context.node)) values.emplace_back(stringValue(*node));
    return values;
}

// One pair that fits is enough. An empty set offers no pair, so without an id both @id = 'x' and
// @id != 'x' are false, while not(@id = 'x') is true.
bool comparisonHolds(const Expression& comparison, const Context& context) {
    const Expression& left = comparison.operands.front();
    const Expression& right = comparison.operands.back();
    const std::vector<Scalar> rightValues = candidates(right, left, context);
    return std::ranges::any_of(candidates(left, right, context), [&](const Scalar& a) {
        return std::ranges::any_of(rightValues,
                                   [&](const Scalar& b) { return compare(comparison.kind, a, b); });
    });
}

// A test such as [@id] runs once for every element of a document, so it builds no node set.
bool selectsAny(const Expression& expression, Node& context) {
    const bool isPlainStep = expression.kind == Kind::path &&
                             expression.operands.front().kind == Kind::contextNode &&
                             expression.steps.size() == 1 && expression.steps.front().predicates.empty();
    if (!isPlainStep) return !nodesOf(expression, context).empty();
    const Step& step = expression.steps.front();
    for (Node* node = firstOnAxis(step.axis, context); node; node = nextOnAxis(step.axis, context, *node)) {
        if (matches(*node, step)) return true;
    }
    return false;
}

// A node set counts as whether it has any node.
Scalar scalarOf(const Expression& expression, const Context& context) {
    if (expression.isNodeSet()) return selectsAny(expression, context.node);
    const auto isTrue = [&](const Expression& operand) { return asBoolean(scalarOf(operand, context)); };
    switch (expression.kind) {
        case Kind::anyOf:
            return std::ranges::any_of(expression.operands, isTrue);
        case Kind::allOf:
            return std::ranges::all_of(expression.operands, isTrue);
        case Kind::negation:
            return !isTrue(expression.operands.front());
        case Kind::number:
            return expression.number;
        case Kind::position:
            return static_cast<double>(context.position);
        case Kind::last:
            return static_cast<double>(context.size);
        case Kind::count:
            return static_cast<double>(nodesOf(expression.operands.front(), context.node).size());
        case Kind::literal:
            return String(expression.text);
        default:
            return comparisonHolds(expression, context);
    }
}

// Position and size refer to the list before this predicate, which is why it shrinks only at the
// end; writing never overtakes the read index. Of a, b, c the predicate [2] keeps b, which the
// next predicate sees as 1 of 1.
void keepMatching(NodeSet& nodes, const Expression& predicate) {
    size_t kept = 0;
    for (size_t index = 0; index < nodes.size(); ++index) {
        const Scalar value = scalarOf(predicate, {*nodes[index], index + 1, nodes.size()});
        const bool keeps =
            predicate.isNumber() ? asNumber(value) == static_cast<double>(index + 1) : asBoolean(value);
        if (keeps) nodes[kept++] = nodes[index];
    }
    nodes.resize(kept);
}

// What a step selects from one origin, in document order. The walk ends at the first node that `isNew`
// refuses.
template <typename IsNew>
NodeSet stepFrom(Node& origin, const Step& step, IsNew isNew) {
    // A literal number in front, as in [2], lets the walk end at the second match. The predicate
    // still runs and discards the first.
    const bool picksOne = !step.predicates.empty() && step.predicates.front().kind == Kind::number;
    NodeSet nodes;
    for (Node* node = firstOnAxis(step.axis, origin); node && isNew(node);
         node = nextOnAxis(step.axis, origin, *node)) {
        if (matches(*node, step)) nodes.push_back(node);
        if (picksOne && static_cast<double>(nodes.size()) >= step.predicates.front().number) break;
    }
    // Predicates count along the axis, so the reversal to document order has to wait for them.
    for (const Expression& predicate : step.predicates) keepMatching(nodes, predicate);
    if (isReverse(step.axis)) std::ranges::reverse(nodes);
    return nodes;
}

NodeSet stepFrom(Node& origin, const Step& step) {
    return stepFrom(origin, step, [](Node*) { return true; });
}

NodeSet stepFromAll(const NodeSet& origins, const Step& step) {
    // One origin gives no duplicates, and stepFrom already returns document order.
    if (origins.size() == 1) return stepFrom(*origins.front(), step);

    // Where the walks from two origins meet, the rest of the way is the same and need not be gone twice,
    // unless positions count.
    const bool overlaps = canOverlap(step.axis);
    // Ending a walk at a node seen before works because origins come in document order: an outer
    // element has covered its descendants before an inner one starts. The other way round, the
    // outer walk would stop at the inner element and miss what follows it.
    const bool sharesWalks = overlaps && !step.isPositional();
    std::unordered_set<Node*> seen;
    const auto isNew = [&](Node* node) { return seen.insert(node).second; };
    NodeSet all;
    for (Node* origin : origins) {
        for (Node* node : sharesWalks ? stepFrom(*origin, step, isNew) : stepFrom(*origin, step)) {
            // When positions count, the walks run in full and duplicates are dropped only from the
            // results.
            if (sharesWalks || !overlaps || isNew(node)) all.push_back(node);
        }
    }
    // Children of nested origins come out mixed: when a holds b and d, and b holds c, the origins
    // a and b give b, d, c, which sorting turns into b, c, d. Attributes and self keep the order
    // of their origins.
    if (step.axis != Axis::attribute && step.axis != Axis::self) sortInDocumentOrder(all);
    return all;
}

// The topmost ancestor, which in a detached tree need not be a document.
Node& rootOf(Node& node) {
    Node* root = &node;
    while (root->parent()) root = root->parent();
    return *root;
}

NodeSet nodesOf(const Expression& expression, Node& context) {
    if (expression.kind == Kind::contextNode) return {&context};
    if (expression.kind == Kind::root) return {&rootOf(context)};

    // The first operand is where the steps start. The others are predicates of a filter or further
    // members of a union, and those members start from the original context.
    NodeSet nodes = nodesOf(expression.operands.front(), context);
    for (const Step& step : expression.steps) nodes = stepFromAll(nodes, step);
    for (const Expression& operand : std::span(expression.operands).subspan(1)) {
        if (expression.kind == Kind::filter) {
            // This counts over the whole set: (a/b)[1] gives one node, where a/b[1] gives the
            // first b under each a.
            keepMatching(nodes, operand);
        } else {
            std::ranges::copy(nodesOf(operand, context), std::back_inserter(nodes));
        }
    }
    if (expression.kind == Kind::unionOf) sortInDocumentOrder(nodes);
    return nodes;
}

}  // namespace

std::vector<Node*> select(Node& context, StringView query) {
    return nodesOf(parse(query, context.document().settings.selectionNamespaces), context);
}

}  // namespace xmldom::xpath
