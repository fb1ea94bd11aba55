#pragma once

#include <optional>
#include <vector>

#include "platform/xmldom/core/selection_namespaces.h"

namespace xmldom::xpath {

enum class Axis {
    child,
    descendant,
    descendantOrSelf,
    self,
    parent,
    ancestor,
    ancestorOrSelf,
    followingSibling,
    precedingSibling,
    attribute,
};

struct NodeTest {
    // `named` is an attribute on the attribute axis and an element on every other.
    enum class Kind { any, named, text, comment, instruction };

    Kind kind = Kind::any;
    std::optional<StringView> local{};
    std::optional<StringView> uri{};
};

struct Expression;

struct Step {
    Axis axis;
    NodeTest test{};
    std::vector<Expression> predicates;

    // Whether a predicate depends on where a node stands among the others.
    bool isPositional() const;
};

struct Expression {
    enum class Kind {
        // Node sets.
        contextNode,
        root,
        path,    // The steps, from the only operand.
        filter,  // The first operand, with the others as predicates.
        unionOf,
        // Booleans.
        anyOf,
        allOf,
        negation,
        equal,
        notEqual,
        less,
        lessOrEqual,
        greater,
        greaterOrEqual,
        // Numbers.
        number,
        position,
        last,
        count,
        // Strings.
        literal,
    };

    Kind kind;
    std::vector<Expression> operands;
    std::vector<Step> steps;
    StringView text{};
    double number = 0;

    bool isNodeSet() const { return kind <= Kind::unionOf; }
    bool isBoolean() const { return kind >= Kind::anyOf && kind <= Kind::greaterOrEqual; }
    bool isNumber() const { return kind >= Kind::number && kind <= Kind::count; }
};

// The tree of a query that selects nodes; it refers to both arguments. Throws Error for what is malformed and
// for the parts of XPath that are not supported.
Expression parse(StringView query, const SelectionNamespaces& namespaces);

// XPath's conversion: NaN for what is not a plain decimal number.
double toNumber(StringView text);

}  // namespace xmldom::xpath
