/*
 * Sorts nodes by walking the tree from its root, but only along marked ways. markWays() climbs
 * from each node and counts the branches that meet at each ancestor; the sort then descends with a
 * stack of its own instead of recursion, writing out wanted nodes as it meets them. A parent thus
 * comes before its attributes, and those before its children.
 */
#include "platform/xmldom/core/document_order.h"

#include <algorithm>
#include <unordered_map>

namespace xmldom {
namespace {

// A node on the way from the root to some of the nodes that are sorted.
struct Waypoint {
    // Set for the nodes to be sorted; the others only lead to them.
    bool wanted = false;
    // How many attributes and children of this node are on a way.
    size_t branches = 0;
    Node* lastBranch = nullptr;
};

using Waypoints = std::unordered_map<const Node*, Waypoint>;

// Returns the root of the tree.
Node* markWays(const std::vector<Node*>& nodes, Waypoints& ways) {
    Node* root = nullptr;
    for (Node* node : nodes) {
        const auto [entry, added] = ways.try_emplace(node);
        entry->second.wanted = true;
        // The climb ends at the first node that an earlier climb has passed, so shared ancestors
        // are walked once. A duplicate is not climbed from at all.
        for (bool isNew = added; isNew; node = node->parent()) {
            if (!node->parent()) {
                root = node;
                break;
            }
            Waypoint& above = ways[node->parent()];
            // Must be decided before the count below makes every node look visited.
            isNew = !above.wanted && above.branches == 0;
            ++above.branches;
            above.lastBranch = node;
        }
    }
    return root;
}

void appendBranches(const Node& node, const Waypoints& ways, std::vector<Node*>& out) {
    const Waypoint& way = ways.at(&node);
    // With a single branch there is no order to find, so the siblings are not searched.
    if (way.branches == 1) return out.push_back(way.lastBranch);
    // Once all branches are found, the remaining siblings are not visited; a node without branches
    // scans nothing.
    const size_t end = out.size() + way.branches;
    for (Node* member : {node.firstAttribute(), node.firstChild()}) {
        for (; member && out.size() < end; member = member->next()) {
            if (ways.contains(member)) out.push_back(member);
        }
    }
}

}  // namespace

void sortInDocumentOrder(std::vector<Node*>& nodes) {
    // Also keeps an empty list away from markWays(), which would have no root to return.
    if (nodes.size() < 2) return;
    Waypoints ways(nodes.size());
    std::vector<Node*> pending{markWays(nodes, ways)};
    nodes.clear();
    while (!pending.empty()) {
        Node* node = pending.back();
        pending.pop_back();
        if (ways.at(node).wanted) nodes.push_back(node);
        const auto waiting = std::ssize(pending);
        appendBranches(*node, ways, pending);
        // The stack is taken from the back, so the first branch must lie last.
        std::reverse(pending.begin() + waiting, pending.end());
    }
}

}  // namespace xmldom
