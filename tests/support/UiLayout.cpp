/*
 * Builds interface nodes as JSON objects, passing component and child arguments through AsList so
 * that a caller may give one node, a list or null.
 */
#include "tests/support/UiLayout.h"

namespace TestSupport {

LayoutJson AsList(const LayoutJson& nodes) {
    if (nodes.is_null()) return LayoutJson::array();
    return nodes.is_array() ? nodes : LayoutJson::array({nodes});
}

LayoutJson Rect(const std::string& name, const LayoutJson& components, const LayoutJson& children) {
    return {{"name", name},
            {"rectTransform", {{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {0, 0}}}},
            {"components", AsList(components)},
            {"children", AsList(children)}};
}

LayoutJson Button(const std::string& name, float x, float y, float size, const LayoutJson& extraComponents) {
    // In nlohmann braces, pairs that start with a string become an object, so array() spells out
    // that this is a list of one component.
    LayoutJson components = LayoutJson::array({{{"type", "Image"}, {"fields", {{"color", {1, 1, 1, 1}}}}}});
    for (const auto& component : AsList(extraComponents)) components.push_back(component);
    // With both anchors in one corner, sizeDelta is the whole size and anchoredPosition counts
    // from that corner.
    return {{"name", name},
            {"rectTransform",
             {{"anchorMin", {0, 0}}, {"anchorMax", {0, 0}}, {"sizeDelta", {size, size}}, {"anchoredPosition", {x, y}}}},
            {"components", components}};
}

// The node is taken by value, so the caller's own stays active.
LayoutJson Hidden(LayoutJson node) {
    node["active"] = false;
    return node;
}

}  // namespace TestSupport
